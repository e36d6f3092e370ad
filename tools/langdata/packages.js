'use strict';
// The public npm data packages the language data is generated from, pinned by version and by the
// tarball's integrity so that a run next year writes the same files. They are fetched with the ordinary
// npm client into a cache outside the repository and unpacked there; nothing of them is committed.

const childProcess = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');

const PINNED = [
    {
        name: '@mdn/browser-compat-data', version: '8.1.9',
        integrity: 'sha512-7d8D9yzVS4ugLbt4clzc5DKU8dq85K0lRebjzpP43GxSr7vYKmczgfuEU+0beimjl5YmnHkcErtolg5t5ttb0A==',
    },
    {
        name: 'typescript', version: '5.9.3',
        integrity: 'sha512-jl1vZzPDinLr9eUt3J/t7V6FgNEw9QjvBPdysz9KfQDD41fQrC2Y4vKQdiaUpFT4bXlb1RHhLpp8wtm6M5TgSw==',
    },
    {
        name: 'character-entities-html4', version: '2.1.0',
        integrity: 'sha512-1v7fgQRj6hnSwFpq1Eu0ynr/CDEw0rXo2B61qXrLNdHZmPKgb7fqS1a2JwF0rISo9q77jDI8VMEHoApn8qDoZA==',
    },
    {
        name: 'html-element-attributes', version: '3.5.0',
        integrity: 'sha512-rU2BFhp0kQla9sqPBI46C+zbP6PFOtD7z6XNAJ6as+cGecCDXLx0W3aIs6XdPLmBBG/Fy1meRi/n65Exofz4Qw==',
    },
    {
        name: 'html-event-attributes', version: '2.2.0',
        integrity: 'sha512-RMkzFsa/KQQ/j5nXMwjQY3p50IzElwlJAXfckcI8Ea4Od8JiHDkJQ6nJe/D8jzLCn8VE7OW8jSPtnOZETZLtEg==',
    },
    {
        name: 'html-tag-names', version: '2.1.0',
        integrity: 'sha512-+NhBUNvS5Ig8g8LO1DBpyapuGsu+FLcpLwmMADCntvU9IUa30++WV3GmuBHZm8Y9cHdIson/uvbQ/6jVL63XZw==',
    },
    {
        name: 'mdn-data', version: '2.38.1',
        integrity: 'sha512-Szm3orFLXzfE0+i+lTqxl37von6JY7Du5PRj7Lw6ScS4NiLVK5565eWJ9JkpImJ26OWkXXgX6r4Q51SZYcLHCw==',
    },
];

function defaultCacheDir() {
    const base = process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache');
    return path.join(base, 'velora-data');
}

// "@scope/name" packs to "scope-name-1.2.3.tgz".
function tarballName(pkg) {
    return `${pkg.name.replace(/^@/, '').replace('/', '-')}-${pkg.version}.tgz`;
}

function integrityOf(file) {
    return 'sha512-' + crypto.createHash('sha512').update(fs.readFileSync(file)).digest('base64');
}

// Fetches (once) and unpacks one pinned package, checking the tarball against the pinned integrity;
// returns its unpacked folder.
function fetchOne(cacheDir, name, log) {
    const pkg = PINNED.find((p) => p.name === name);
    if (!pkg) throw new Error(`${name} is not one of the pinned packages`);
    fs.mkdirSync(cacheDir, { recursive: true });
    const tarball = path.join(cacheDir, tarballName(pkg));
    if (!fs.existsSync(tarball)) {
        log(`fetching ${pkg.name}@${pkg.version}`);
        childProcess.execFileSync('npm', ['pack', `${pkg.name}@${pkg.version}`, '--silent',
            '--pack-destination', cacheDir], { stdio: ['ignore', 'ignore', 'inherit'] });
    }
    if (integrityOf(tarball) !== pkg.integrity) {
        fs.unlinkSync(tarball);
        throw new Error(`${tarball}: integrity differs from the pinned one; removed, run again`);
    }
    const folder = tarball.replace(/\.tgz$/, '');
    const unpacked = path.join(folder, 'package');
    if (!fs.existsSync(path.join(unpacked, 'package.json'))) {
        fs.rmSync(folder, { recursive: true, force: true });
        fs.mkdirSync(folder, { recursive: true });
        childProcess.execFileSync('tar', ['-xzf', tarball, '-C', folder]);
    }
    return unpacked;
}

// Every pinned package; returns package name -> its unpacked folder.
function fetchAll(cacheDir, log) {
    const folders = {};
    for (const pkg of PINNED) folders[pkg.name] = fetchOne(cacheDir, pkg.name, log);
    return folders;
}

module.exports = { PINNED, defaultCacheDir, fetchOne, fetchAll };
