'use strict';
// Questions put to the browser compatibility data: is a feature on the standards track, is it marked
// deprecated, and does it still work in the three engines a web author writes for.

const fs = require('fs');
const path = require('path');

const ENGINES = ['chrome', 'firefox', 'safari'];

class Compat {
    constructor(bcdDir) {
        this.data = JSON.parse(fs.readFileSync(path.join(bcdDir, 'data.json'), 'utf8'));
    }

    // The __compat block at a dotted path ("api.Document.write"), or null.
    entry(dotted) {
        let node = this.data;
        for (const part of dotted.split('.')) {
            if (!node || typeof node !== 'object' || !Object.prototype.hasOwnProperty.call(node, part))
                return null;
            node = node[part];
        }
        return node && node.__compat ? node.__compat : null;
    }

    static shippedEverywhere(compat) {
        return ENGINES.every((engine) => {
            const support = compat.support[engine];
            const first = Array.isArray(support) ? support[0] : support;
            return first && first.version_added && first.version_added !== 'preview' && !first.version_removed
                && !first.flags && !first.prefix && !first.alternative_name;
        });
    }

    // Whether a member goes into the shipped model. Unknown to the data: kept unless the declarations
    // call it deprecated. Known: kept when on the standards track and either current or, if deprecated,
    // still shipped by every engine (document.write, String.prototype.substr: classic pages use them).
    keep(dotted, deprecatedByDeclarations) {
        const compat = this.entry(dotted);
        if (!compat) return !deprecatedByDeclarations;
        const status = compat.status || {};
        if (status.standard_track === false) return false;
        if (status.deprecated || deprecatedByDeclarations) return Compat.shippedEverywhere(compat);
        return true;
    }
}

module.exports = { Compat };
