'use strict';
// The character table: codes 32 to 255 of the Windows-1252 code page, each titled with the character
// and its code and inserting the character. The five codes the code page leaves unassigned (129, 141,
// 143, 144, 157) decode, as Windows itself decodes them, to the C1 control at the same code point, so
// every code of the range has its entry and the numbers run without gaps.

// Code points of 0x80-0x9F in Windows-1252.
const HIGH = [
    0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,
    0x017D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
    0x0153, 0x9D, 0x017E, 0x0178,
];

function character(code) {
    return String.fromCodePoint(code >= 0x80 && code <= 0x9F ? HIGH[code - 0x80] : code);
}

// A blank cannot be a body (the reader trims bodies), so code 32 is the file's closing topic, whose
// body is never read anyway: the list runs 33 to 255, then the blank.
function topics() {
    const list = [];
    for (let code = 33; code <= 255; ++code) list.push({ title: `${character(code)} ${code}`, body: character(code) });
    return list;
}
const CLOSING = '  32'; // the blank, then its code, like every other title

module.exports = { topics, CLOSING };
