'use strict';
// The object model: which objects the reference lists, and for each its members with their kind and,
// for methods, parameter names. Members come from the standard library declarations (ECMAScript 2023
// and the browser), checked against the compatibility data; the choice of objects is ours.

const { Compat } = require('./compat');

const PROPERTY = 1;
const METHOD = 2;
const EVENT = 3;
const CONSTANT = 4;
const CODES = { property: PROPERTY, method: METHOD, event: EVENT, constant: CONSTANT };

// name: what the user types before "."; instance: the interface of its values; statics: the global
// variable that carries its static members (and constructor); namespace: a declared namespace whose
// functions and constructors are its members; bcd: where the compatibility data keeps it.
const es = (name, extra = {}) => ({ name, instance: name, statics: name, bcd: `javascript.builtins.${name}`, ...extra });
const intl = (name) => ({
    name: `Intl.${name}`, instance: `Intl.${name}`, statics: `Intl.${name}`, bcd: `javascript.builtins.Intl.${name}`,
});
const dom = (name, instance, extra = {}) => ({ name, instance, bcd: `api.${instance}`, ...extra });
const domClass = (name) => dom(name, name, { statics: name });

const ECMASCRIPT_OBJECTS = [
    es('AggregateError'), es('Array'), es('ArrayBuffer'), es('Atomics', { statics: null }), es('BigInt'),
    es('BigInt64Array'), es('BigUint64Array'), es('Boolean'), es('DataView'), es('Date'), es('Error'),
    es('EvalError'), es('FinalizationRegistry'), es('Float32Array'), es('Float64Array'), es('Function'),
    es('Generator', { statics: null }), es('Int8Array'), es('Int16Array'), es('Int32Array'),
    { name: 'Intl', namespace: 'Intl', bcd: 'javascript.builtins.Intl' },
    intl('Collator'), intl('DateTimeFormat'), intl('DisplayNames'), intl('ListFormat'), intl('Locale'),
    intl('NumberFormat'), intl('PluralRules'), intl('RelativeTimeFormat'), intl('Segmenter'),
    es('JSON', { statics: null }), es('Map'), es('Math', { statics: null }), es('Number'), es('Object'),
    es('Promise'), { name: 'Proxy', statics: 'Proxy', bcd: 'javascript.builtins.Proxy' }, es('RangeError'),
    es('ReferenceError'), { name: 'Reflect', namespace: 'Reflect', bcd: 'javascript.builtins.Reflect' },
    es('RegExp'), es('Set'), es('SharedArrayBuffer'), es('String'), es('Symbol'), es('SyntaxError'),
    es('TypeError'), es('Uint8Array'), es('Uint8ClampedArray'), es('Uint16Array'), es('Uint32Array'),
    es('URIError'), es('WeakMap'), es('WeakRef'), es('WeakSet'),
];

// The browser: the classic global objects by the name scripts use for them, the interfaces scripts
// meet most, and the form controls and other elements by their tag name.
const BROWSER_OBJECTS = [
    dom('window', 'Window'), dom('document', 'Document'), dom('navigator', 'Navigator'),
    dom('location', 'Location'), dom('history', 'History'), dom('screen', 'Screen'),
    dom('localStorage', 'Storage'), dom('sessionStorage', 'Storage'), dom('console', 'Console'),
    dom('performance', 'Performance'), dom('crypto', 'Crypto'),
    domClass('EventTarget'), domClass('Node'), domClass('Element'), domClass('HTMLElement'),
    domClass('NodeList'), domClass('HTMLCollection'), domClass('DOMTokenList'), domClass('Selection'),
    domClass('Range'), domClass('Event'), domClass('CustomEvent'), domClass('MouseEvent'),
    domClass('KeyboardEvent'), domClass('FocusEvent'), domClass('InputEvent'), domClass('PointerEvent'),
    domClass('WheelEvent'), domClass('TouchEvent'), domClass('XMLHttpRequest'), domClass('Request'),
    domClass('Response'), domClass('Headers'), domClass('FormData'), domClass('URL'),
    domClass('URLSearchParams'), domClass('AbortController'), domClass('AbortSignal'), domClass('Blob'),
    domClass('File'), domClass('FileReader'), domClass('WebSocket'), domClass('Worker'),
    domClass('MutationObserver'), domClass('IntersectionObserver'), domClass('ResizeObserver'),
    domClass('Geolocation'), domClass('Notification'), domClass('CanvasRenderingContext2D'),
    dom('form', 'HTMLFormElement'), dom('input', 'HTMLInputElement'), dom('select', 'HTMLSelectElement'),
    dom('textarea', 'HTMLTextAreaElement'), dom('option', 'HTMLOptionElement'),
    dom('button', 'HTMLButtonElement'), dom('anchor', 'HTMLAnchorElement'), dom('image', 'HTMLImageElement'),
    dom('table', 'HTMLTableElement'), dom('canvas', 'HTMLCanvasElement'), dom('audio', 'HTMLAudioElement'),
    dom('video', 'HTMLVideoElement'), dom('style', 'CSSStyleDeclaration'),
];

// Handlers that only media elements fire; on every other element, the document and the window they are
// noise in a member list.
const MEDIA_EVENTS = new Set(`
    onabort oncanplay oncanplaythrough oncuechange ondurationchange onemptied onended onloadeddata
    onloadedmetadata onloadstart onpause onplay onplaying onprogress onratechange onseeked onseeking
    onstalled onsuspend ontimeupdate onvolumechange onwaiting
`.split(/\s+/).filter(Boolean));

// Members of the global object that are not functions.
const GLOBAL_VALUES = [
    { name: 'globalThis', kind: 'property' }, { name: 'Infinity', kind: 'constant' },
    { name: 'NaN', kind: 'constant' }, { name: 'undefined', kind: 'constant' },
];
const ES_GLOBAL_FUNCTIONS = ['decodeURI', 'decodeURIComponent', 'encodeURI', 'encodeURIComponent', 'escape',
    'eval', 'isFinite', 'isNaN', 'parseFloat', 'parseInt', 'unescape'];

// Constructors callable by a name of their own besides their interface's.
const NAMED_CONSTRUCTORS = ['Audio', 'Image', 'Option'];

function paramCount(text) {
    return text === '' ? 0 : text.split(', ').length;
}

function widestText(texts) {
    return texts.reduce((best, t) => (paramCount(t) > paramCount(best) ? t : best), texts[0]);
}

class ObjectModel {
    constructor(decls, compat) {
        this.decls = decls;
        this.compat = compat;
    }

    // A declared namespace (Intl, Reflect): its functions and constructors, as methods.
    namespaceMembers(prefix) {
        const members = [];
        const own = (n) => n.startsWith(prefix + '.') && !n.slice(prefix.length + 1).includes('.');
        for (const full of this.decls.functionNames().filter(own)) {
            const texts = this.decls.functionSignatures(full);
            if (texts.length) members.push({ name: full.slice(prefix.length + 1), kind: 'method', params: widestText(texts) });
        }
        for (const full of this.decls.variableNames().filter(own)) {
            const texts = this.decls.callSignatures(full);
            if (texts.length) members.push({ name: full.slice(prefix.length + 1), kind: 'method', params: widestText(texts) });
        }
        return members;
    }

    // Asked of the compatibility data where it keeps the member: ECMAScript members under their object;
    // browser members under the interface that declares them, or, for members of mixins the data does
    // not list apart, under the object's own interface and the usual hosts of those mixins.
    kept(object, member) {
        if (object.bcd.startsWith('javascript.'))
            return this.compat.keep(`${object.bcd}.${member.name}`, member.deprecated);
        const feature = member.kind === 'event' ? `${member.name.slice(2)}_event` : member.name;
        const candidates = [member.owner, object.instance, 'Element', 'HTMLElement', 'Document', 'Window'];
        for (const owner of candidates) {
            if (owner && this.compat.entry(`api.${owner}.${feature}`))
                return this.compat.keep(`api.${owner}.${feature}`, member.deprecated);
        }
        return !member.deprecated;
    }

    // One object's members, each name once, as "name#code" / "name(params)#2", sorted by name
    // ignoring case so that the member list and the tree read alphabetically.
    members(object) {
        // Where a static and an instance member share a name (Response.json and response.json), the
        // instance one is kept: scripts call it far more often.
        let raw = [];
        if (object.namespace) raw = this.namespaceMembers(object.namespace);
        if (object.instance) raw = raw.concat(this.decls.interfaceMembers(object.instance));
        if (object.statics)
            raw = raw.concat(this.decls.variableMembers(object.statics).map((m) => ({ ...m, isStatic: true })));
        const media = object.instance && this.decls.interfaceMembers(object.instance).some((m) => m.owner === 'HTMLMediaElement');
        const seen = new Set();
        const out = [];
        for (const m of raw) {
            if (seen.has(m.name)) continue;
            seen.add(m.name);
            if (m.kind === 'event' && MEDIA_EVENTS.has(m.name) && !media) continue;
            // Node's numeric constants are reached through Node; every element repeating them is noise.
            if (m.kind === 'constant' && !m.isStatic && m.owner !== object.instance) continue;
            // The aria* reflections of ARIA attributes: authors set those attributes by name.
            if (m.owner === 'ARIAMixin' && m.name !== 'role') continue;
            if (object.name === 'style' && m.kind === 'property' && !this.keepStyleProperty(m.name)) continue;
            if (!this.kept(object, m)) continue;
            out.push(m);
        }
        return sortMembers(out).map(render);
    }

    // The style object's own properties are every CSS property in camel case; keep the standard ones
    // that all engines ship, plus the object's own few.
    keepStyleProperty(name) {
        const own = ['cssFloat', 'cssText', 'length', 'parentRule'];
        if (own.includes(name)) return true;
        if (/^(webkit|Webkit|moz|Moz|ms)[A-Z]/.test(name) || name.includes('-')) return false;
        const css = name.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase());
        const compat = this.compat.entry(`css.properties.${css}`);
        if (!compat) return false;
        const status = compat.status || {};
        return status.standard_track !== false && !status.deprecated && !status.experimental
            && Compat.shippedEverywhere(compat);
    }

    globalThisMembers() {
        const fns = ES_GLOBAL_FUNCTIONS.map((name) => ({
            name, kind: 'method', params: widestText(this.decls.functionSignatures(name)),
        }));
        return sortMembers(GLOBAL_VALUES.concat(fns)).map(render);
    }

    // name -> [member text]; the object list in the order the tree shows it.
    build() {
        const objects = new Map();
        const all = ECMASCRIPT_OBJECTS.concat(BROWSER_OBJECTS);
        all.sort((a, b) => compareNames(a.name, b.name));
        for (const object of all) {
            if (object.instance && !this.decls.hasInterface(object.instance))
                throw new Error(`${object.name}: no declarations for ${object.instance}`);
            objects.set(object.name, this.members(object));
        }
        objects.set('globalThis', this.globalThisMembers());
        return new Map([...objects].sort((a, b) => compareNames(a[0], b[0])));
    }

    // Global functions and constructors, as call-tip signatures: every overload's parameter list once.
    functions(objectNames) {
        const out = [];
        const add = (name, texts) => {
            for (const t of texts) {
                const sig = `${name}(${t})`;
                if (!out.includes(sig)) out.push(sig);
            }
        };
        const globals = new Set(ES_GLOBAL_FUNCTIONS);
        for (const name of this.decls.functionNames()) {
            if (name.includes('.') || name === 'toString' || globals.has(name)) continue;
            const compat = this.compat.entry(`api.Window.${name}`) ? `api.Window.${name}` : `api.${name}`;
            if (!this.compat.keep(compat, this.decls.isFunctionDeprecated(name))) continue;
            globals.add(name);
        }
        for (const name of [...globals].sort(compareNames)) add(name, this.decls.functionSignatures(name));
        const constructors = objectNames.filter((n) => !n.includes('.') && /^[A-Z]/.test(n))
            .concat(NAMED_CONSTRUCTORS).sort(compareNames);
        for (const name of constructors) {
            // The declarations give every interface a constructor; only those the data knows are real.
            // Audio, Image and Option are kept by the data under the element they make.
            const object = ECMASCRIPT_OBJECTS.concat(BROWSER_OBJECTS).find((o) => o.name === name);
            const where = object ? `${object.bcd}.${name}` : `api.HTML${name}Element.${name}`;
            if (!this.compat.entry(where)) continue;
            add(name, this.decls.callSignatures(name));
        }
        return out;
    }
}

function compareNames(a, b) {
    const x = a.toLowerCase();
    const y = b.toLowerCase();
    if (x !== y) return x < y ? -1 : 1;
    return a < b ? -1 : a > b ? 1 : 0;
}

function sortMembers(members) {
    return members.slice().sort((a, b) => compareNames(a.name, b.name));
}

function render(m) {
    const code = CODES[m.kind];
    return m.kind === 'method' ? `${m.name}(${m.params})#${code}` : `${m.name}#${code}`;
}

module.exports = { ObjectModel, compareNames };
