'use strict';
// Writing the settings file's language sections and the help topic files, and the checks that refuse
// data the program would misread: both readers are simple line readers with rules of their own.

const MAX_VALUE = 254; // the settings reader hands out at most this many characters of a value

// Sections the program itself writes or reads from the settings file. No generated section may take
// one of these names, nor two generated sections one name: names are compared ignoring case.
const PROGRAM_SECTIONS = ['paths', 'configuracion', 'bandas', 'archivos', 'proyectos', 'favoritos', 'filtros',
    'plantillas'];

const MEMBER = /^[A-Za-z_$][\w$]*(\([^()]*\))?#[1-4]$/;
const SIGNATURE = /^[A-Za-z_$][\w$]*\([^()]*\)$/;

function listSection(name, values, prefix = 'ele') {
    return { name, pairs: [['num', String(values.length)], ...values.map((v, i) => [`${prefix}${i + 1}`, v])] };
}

function checkSections(sections, objectNames) {
    const problems = [];
    const seen = new Map(PROGRAM_SECTIONS.map((n) => [n, `[${n}] (kept by the program)`]));
    const objects = new Set(objectNames);
    for (const { name, pairs } of sections) {
        const folded = name.toLowerCase();
        if (seen.has(folded) && !PROGRAM_SECTIONS.includes(name))
            problems.push(`[${name}] clashes with ${seen.get(folded)}: section names ignore case`);
        if (!seen.has(folded)) seen.set(folded, `[${name}]`);
        const keys = new Set();
        for (const [key, value] of pairs) {
            const where = `[${name}] ${key}`;
            if (keys.has(key.toLowerCase())) problems.push(`${where}: key listed twice`);
            keys.add(key.toLowerCase());
            if (value === '' || value !== value.trim() || value.length > MAX_VALUE || /[\r\n]/.test(value))
                problems.push(`${where}: value empty, padded, broken or longer than ${MAX_VALUE}: ${JSON.stringify(value)}`);
        }
        const elements = pairs.filter(([k]) => k !== 'num');
        const num = pairs.find(([k]) => k === 'num');
        if (num && Number(num[1]) !== elements.length) problems.push(`[${name}] num differs from its elements`);
        if (objects.has(name)) {
            for (const [key, value] of elements) {
                if (!MEMBER.test(value)) problems.push(`[${name}] ${key}: not a member: ${value}`);
            }
            if (elements.length === 0) problems.push(`[${name}] has no members`);
        }
        if (name === 'funciones') {
            for (const [key, value] of elements) {
                if (!SIGNATURE.test(value)) problems.push(`[${name}] ${key}: not a signature: ${value}`);
            }
        }
        if (name === 'mapahtml') {
            for (const [key, value] of elements) {
                const fields = value.split(';');
                if (fields.length !== 3 || fields.some((f) => f === ''))
                    problems.push(`[${name}] ${key}: not three fields: ${value}`);
            }
        }
    }
    return problems;
}

function renderIni(sections) {
    const lines = [];
    for (const { name, pairs } of sections) {
        if (lines.length) lines.push('');
        lines.push(`[${name}]`);
        for (const [key, value] of pairs) lines.push(`${key}=${value}`);
    }
    return lines.join('\r\n') + '\r\n';
}

// A help topic file as its reader sees it: a line holding "#TITLE" is skipped anywhere, "#T" opens a
// topic, each body is one line read back trimmed, and the last topic line closes the list (its body is
// never read). stripsMarks: the reader removes "!" and "^" from the file's bodies.
function checkTopics(file, topics, closing, stripsMarks) {
    const problems = [];
    const all = topics.concat([{ title: closing, body: null }]);
    for (const { title, body } of all) {
        const where = `${file} ${JSON.stringify(title)}`;
        if (/[\t\r\n]/.test(title) || title.includes('#TITLE')) problems.push(`${where}: title holds a tab, a break or #TITLE`);
        if (title !== closing && title !== title.replace(/^ +| +$/g, '')) problems.push(`${where}: title padded`);
        if (body === null) continue;
        if (body === '' || body !== body.replace(/^ +| +$/g, '') || /[\t\r\n]/.test(body))
            problems.push(`${where}: body empty, padded or not one line`);
        if (body.startsWith('#T') || body.includes('#TITLE')) problems.push(`${where}: body would open a topic or be skipped`);
        if (stripsMarks && /[!^]/.test(body)) problems.push(`${where}: body holds "!" or "^", which the reader removes`);
    }
    return problems;
}

// closingBody: written under the closing topic for whoever reads the file; the program never reads it.
function renderTopics(header, topics, closing, closingBody) {
    const lines = [`#TITLE ${header}`];
    for (const { title, body } of topics) lines.push(`#T ${title}`, body);
    lines.push(`#T ${closing}`);
    if (closingBody) lines.push(closingBody);
    return lines.join('\r\n') + '\r\n';
}

module.exports = { listSection, checkSections, renderIni, checkTopics, renderTopics, PROGRAM_SECTIONS };
