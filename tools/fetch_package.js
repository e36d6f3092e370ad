#!/usr/bin/env node
'use strict';
// Prints the unpacked folder of one of the pinned npm packages (tools/langdata/packages.js), fetching it
// with npm and checking its integrity first when the cache does not hold it yet. The benchmarks use it
// to get real-world input files that are not committed.
//
//     node tools/fetch_package.js NAME [--cache DIR]

const packages = require('./langdata/packages');

function main() {
    const argv = process.argv.slice(2);
    let cache = packages.defaultCacheDir();
    let name = null;
    for (let i = 0; i < argv.length; ++i) {
        if (argv[i] === '--cache') cache = argv[++i];
        else if (name === null) name = argv[i];
        else throw new Error(`unexpected argument ${argv[i]}`);
    }
    if (!name) throw new Error('usage: fetch_package.js NAME [--cache DIR]');
    console.log(packages.fetchOne(cache, name, (m) => console.error(m)));
}

try {
    main();
} catch (e) {
    console.error(e.message || String(e));
    process.exit(1);
}
