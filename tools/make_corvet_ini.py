#!/usr/bin/python3
"""Writes data/corvet.ini, the settings file that ships in the program folder.

The language sections are kept here as Python lists so that every "num" is counted, never typed;
edit the lists and run this script again. Standard library only:

    /usr/bin/python3 tools/make_corvet_ini.py
"""

import html.entities
import pathlib
import re
import sys
import unicodedata

OUTPUT = pathlib.Path(__file__).resolve().parent.parent / "data" / "corvet.ini"

# The settings reader hands out at most 254 characters of a value.
MAX_VALUE = 254

# JavaScript reserved words, contextual keywords and the value-like globals the editor colours as keywords.
# The section name matches the language-words section of the object model too (names ignore letter case),
# so this one list serves both the keyword colouring and the "Language" branch of the reference tree.
LENGUAJE = """
    arguments as async await break case catch class const continue debugger default delete do else enum
    export extends false finally for from function get if implements import in Infinity instanceof
    interface let NaN new null of package private protected public return set static super switch target
    this throw true try typeof undefined var void while with yield
""".split()

# Element names of the HTML 3.2 document type, obsolete xmp, listing and plaintext included.
HTML32 = """
    a address applet area b base basefont big blockquote body br caption center cite code dd dfn dir div dl
    dt em font form h1 h2 h3 h4 h5 h6 head hr html i img input isindex kbd li link listing map menu meta ol
    option p param plaintext pre samp script select small strike strong style sub sup table td textarea th
    title tr tt u ul var xmp
""".split()

# Element names of HTML 4.01, strict, transitional and frameset together.
HTML401 = """
    a abbr acronym address applet area b base basefont bdo big blockquote body br button caption center cite
    code col colgroup dd del dfn dir div dl dt em fieldset font form frame frameset h1 h2 h3 h4 h5 h6 head hr
    html i iframe img input ins isindex kbd label legend li link map menu meta noframes noscript object ol
    optgroup option p param pre q s samp script select small span strike strong style sub sup table tbody td
    textarea tfoot th thead title tr tt u ul var
""".split()

PROPERTY, METHOD, EVENT, CONSTANT = 1, 2, 3, 4

# The object model: object name -> members as (name or signature, type code).
# A method's text carries its parameter names; a name shared by several objects
# ("toString()", "indexOf(...)") becomes one call-tip group with each distinct parameter list once.
OBJECTS = {
    "Array": [
        ("length", PROPERTY),
        ("at(index)", METHOD),
        ("concat(value1, value2)", METHOD),
        ("copyWithin(target, start, end)", METHOD),
        ("entries()", METHOD),
        ("every(callbackFn, thisArg)", METHOD),
        ("fill(value, start, end)", METHOD),
        ("filter(callbackFn, thisArg)", METHOD),
        ("find(callbackFn, thisArg)", METHOD),
        ("findIndex(callbackFn, thisArg)", METHOD),
        ("findLast(callbackFn, thisArg)", METHOD),
        ("findLastIndex(callbackFn, thisArg)", METHOD),
        ("flat(depth)", METHOD),
        ("flatMap(callbackFn, thisArg)", METHOD),
        ("forEach(callbackFn, thisArg)", METHOD),
        ("from(arrayLike, mapFn, thisArg)", METHOD),
        ("includes(searchElement, fromIndex)", METHOD),
        ("indexOf(searchElement, fromIndex)", METHOD),
        ("isArray(value)", METHOD),
        ("join(separator)", METHOD),
        ("keys()", METHOD),
        ("lastIndexOf(searchElement, fromIndex)", METHOD),
        ("map(callbackFn, thisArg)", METHOD),
        ("of(element0, element1)", METHOD),
        ("pop()", METHOD),
        ("push(element1, element2)", METHOD),
        ("reduce(callbackFn, initialValue)", METHOD),
        ("reduceRight(callbackFn, initialValue)", METHOD),
        ("reverse()", METHOD),
        ("shift()", METHOD),
        ("slice(start, end)", METHOD),
        ("some(callbackFn, thisArg)", METHOD),
        ("sort(compareFn)", METHOD),
        ("splice(start, deleteCount, item1)", METHOD),
        ("toReversed()", METHOD),
        ("toSorted(compareFn)", METHOD),
        ("toSpliced(start, skipCount, item1)", METHOD),
        ("toString()", METHOD),
        ("unshift(element1, element2)", METHOD),
        ("values()", METHOD),
        ("with(index, value)", METHOD),
    ],
    "Boolean": [
        ("toString()", METHOD),
        ("valueOf()", METHOD),
    ],
    "console": [
        ("assert(condition, data)", METHOD),
        ("clear()", METHOD),
        ("count(label)", METHOD),
        ("countReset(label)", METHOD),
        ("debug(data)", METHOD),
        ("dir(item, options)", METHOD),
        ("error(data)", METHOD),
        ("group(label)", METHOD),
        ("groupCollapsed(label)", METHOD),
        ("groupEnd()", METHOD),
        ("info(data)", METHOD),
        ("log(data)", METHOD),
        ("table(tabularData, properties)", METHOD),
        ("time(label)", METHOD),
        ("timeEnd(label)", METHOD),
        ("timeLog(label, data)", METHOD),
        ("trace(data)", METHOD),
        ("warn(data)", METHOD),
    ],
    "Date": [
        ("now()", METHOD),
        ("parse(dateString)", METHOD),
        ("UTC(year, monthIndex, day, hours, minutes, seconds, milliseconds)", METHOD),
        ("getDate()", METHOD),
        ("getDay()", METHOD),
        ("getFullYear()", METHOD),
        ("getHours()", METHOD),
        ("getMilliseconds()", METHOD),
        ("getMinutes()", METHOD),
        ("getMonth()", METHOD),
        ("getSeconds()", METHOD),
        ("getTime()", METHOD),
        ("getTimezoneOffset()", METHOD),
        ("getUTCDate()", METHOD),
        ("getUTCDay()", METHOD),
        ("getUTCFullYear()", METHOD),
        ("getUTCHours()", METHOD),
        ("getUTCMinutes()", METHOD),
        ("getUTCMonth()", METHOD),
        ("setDate(dateValue)", METHOD),
        ("setFullYear(yearValue, monthValue, dateValue)", METHOD),
        ("setHours(hoursValue, minutesValue, secondsValue, msValue)", METHOD),
        ("setMilliseconds(millisecondsValue)", METHOD),
        ("setMinutes(minutesValue, secondsValue, msValue)", METHOD),
        ("setMonth(monthValue, dateValue)", METHOD),
        ("setSeconds(secondsValue, msValue)", METHOD),
        ("setTime(timeValue)", METHOD),
        ("toDateString()", METHOD),
        ("toISOString()", METHOD),
        ("toJSON()", METHOD),
        ("toLocaleDateString(locales, options)", METHOD),
        ("toLocaleString(locales, options)", METHOD),
        ("toLocaleTimeString(locales, options)", METHOD),
        ("toString()", METHOD),
        ("toTimeString()", METHOD),
        ("toUTCString()", METHOD),
        ("valueOf()", METHOD),
    ],
    "document": [
        ("activeElement", PROPERTY),
        ("body", PROPERTY),
        ("characterSet", PROPERTY),
        ("cookie", PROPERTY),
        ("documentElement", PROPERTY),
        ("forms", PROPERTY),
        ("head", PROPERTY),
        ("images", PROPERTY),
        ("lastModified", PROPERTY),
        ("links", PROPERTY),
        ("readyState", PROPERTY),
        ("referrer", PROPERTY),
        ("title", PROPERTY),
        ("URL", PROPERTY),
        ("addEventListener(type, listener, options)", METHOD),
        ("close()", METHOD),
        ("createDocumentFragment()", METHOD),
        ("createElement(tagName, options)", METHOD),
        ("createTextNode(data)", METHOD),
        ("getElementById(id)", METHOD),
        ("getElementsByClassName(names)", METHOD),
        ("getElementsByName(name)", METHOD),
        ("getElementsByTagName(name)", METHOD),
        ("open()", METHOD),
        ("querySelector(selectors)", METHOD),
        ("querySelectorAll(selectors)", METHOD),
        ("removeEventListener(type, listener, options)", METHOD),
        ("write(markup)", METHOD),
        ("writeln(line)", METHOD),
        ("onclick", EVENT),
        ("onkeydown", EVENT),
        ("onkeyup", EVENT),
        ("onreadystatechange", EVENT),
        ("onvisibilitychange", EVENT),
    ],
    "JSON": [
        ("parse(text, reviver)", METHOD),
        ("stringify(value, replacer, space)", METHOD),
    ],
    "Math": [
        ("E", CONSTANT),
        ("LN10", CONSTANT),
        ("LN2", CONSTANT),
        ("LOG10E", CONSTANT),
        ("LOG2E", CONSTANT),
        ("PI", CONSTANT),
        ("SQRT1_2", CONSTANT),
        ("SQRT2", CONSTANT),
        ("abs(x)", METHOD),
        ("acos(x)", METHOD),
        ("asin(x)", METHOD),
        ("atan(x)", METHOD),
        ("atan2(y, x)", METHOD),
        ("cbrt(x)", METHOD),
        ("ceil(x)", METHOD),
        ("cos(x)", METHOD),
        ("exp(x)", METHOD),
        ("floor(x)", METHOD),
        ("hypot(value1, value2)", METHOD),
        ("log(x)", METHOD),
        ("log10(x)", METHOD),
        ("log2(x)", METHOD),
        ("max(value1, value2)", METHOD),
        ("min(value1, value2)", METHOD),
        ("pow(base, exponent)", METHOD),
        ("random()", METHOD),
        ("round(x)", METHOD),
        ("sign(x)", METHOD),
        ("sin(x)", METHOD),
        ("sqrt(x)", METHOD),
        ("tan(x)", METHOD),
        ("trunc(x)", METHOD),
    ],
    "Number": [
        ("EPSILON", CONSTANT),
        ("MAX_SAFE_INTEGER", CONSTANT),
        ("MAX_VALUE", CONSTANT),
        ("MIN_SAFE_INTEGER", CONSTANT),
        ("MIN_VALUE", CONSTANT),
        ("NaN", CONSTANT),
        ("NEGATIVE_INFINITY", CONSTANT),
        ("POSITIVE_INFINITY", CONSTANT),
        ("isFinite(value)", METHOD),
        ("isInteger(value)", METHOD),
        ("isNaN(value)", METHOD),
        ("isSafeInteger(value)", METHOD),
        ("parseFloat(string)", METHOD),
        ("parseInt(string, radix)", METHOD),
        ("toExponential(fractionDigits)", METHOD),
        ("toFixed(digits)", METHOD),
        ("toLocaleString(locales, options)", METHOD),
        ("toPrecision(precision)", METHOD),
        ("toString(radix)", METHOD),
        ("valueOf()", METHOD),
    ],
    "Object": [
        ("constructor", PROPERTY),
        ("assign(target, source1, source2)", METHOD),
        ("create(proto, propertiesObject)", METHOD),
        ("defineProperty(obj, prop, descriptor)", METHOD),
        ("entries(obj)", METHOD),
        ("freeze(obj)", METHOD),
        ("fromEntries(iterable)", METHOD),
        ("getOwnPropertyNames(obj)", METHOD),
        ("getPrototypeOf(obj)", METHOD),
        ("hasOwn(obj, prop)", METHOD),
        ("hasOwnProperty(prop)", METHOD),
        ("is(value1, value2)", METHOD),
        ("isPrototypeOf(object)", METHOD),
        ("keys(obj)", METHOD),
        ("propertyIsEnumerable(prop)", METHOD),
        ("toLocaleString()", METHOD),
        ("toString()", METHOD),
        ("valueOf()", METHOD),
        ("values(obj)", METHOD),
    ],
    "Promise": [
        ("all(iterable)", METHOD),
        ("allSettled(iterable)", METHOD),
        ("any(iterable)", METHOD),
        ("race(iterable)", METHOD),
        ("reject(reason)", METHOD),
        ("resolve(value)", METHOD),
        ("catch(onRejected)", METHOD),
        ("finally(onFinally)", METHOD),
        ("then(onFulfilled, onRejected)", METHOD),
    ],
    "RegExp": [
        ("dotAll", PROPERTY),
        ("flags", PROPERTY),
        ("global", PROPERTY),
        ("hasIndices", PROPERTY),
        ("ignoreCase", PROPERTY),
        ("lastIndex", PROPERTY),
        ("multiline", PROPERTY),
        ("source", PROPERTY),
        ("sticky", PROPERTY),
        ("unicode", PROPERTY),
        ("exec(str)", METHOD),
        ("test(str)", METHOD),
        ("toString()", METHOD),
    ],
    "String": [
        ("length", PROPERTY),
        ("at(index)", METHOD),
        ("charAt(index)", METHOD),
        ("charCodeAt(index)", METHOD),
        ("codePointAt(index)", METHOD),
        ("concat(str1, str2)", METHOD),
        ("endsWith(searchString, endPosition)", METHOD),
        ("fromCharCode(num1, num2)", METHOD),
        ("fromCodePoint(num1, num2)", METHOD),
        ("includes(searchString, position)", METHOD),
        ("indexOf(searchString, position)", METHOD),
        ("lastIndexOf(searchString, position)", METHOD),
        ("localeCompare(compareString, locales, options)", METHOD),
        ("match(regexp)", METHOD),
        ("matchAll(regexp)", METHOD),
        ("normalize(form)", METHOD),
        ("padEnd(targetLength, padString)", METHOD),
        ("padStart(targetLength, padString)", METHOD),
        ("repeat(count)", METHOD),
        ("replace(pattern, replacement)", METHOD),
        ("replaceAll(pattern, replacement)", METHOD),
        ("search(regexp)", METHOD),
        ("slice(start, end)", METHOD),
        ("split(separator, limit)", METHOD),
        ("startsWith(searchString, position)", METHOD),
        ("substring(start, end)", METHOD),
        ("toLocaleLowerCase(locales)", METHOD),
        ("toLocaleUpperCase(locales)", METHOD),
        ("toLowerCase()", METHOD),
        ("toString()", METHOD),
        ("toUpperCase()", METHOD),
        ("trim()", METHOD),
        ("trimEnd()", METHOD),
        ("trimStart()", METHOD),
        ("valueOf()", METHOD),
    ],
    "window": [
        ("closed", PROPERTY),
        ("document", PROPERTY),
        ("history", PROPERTY),
        ("innerHeight", PROPERTY),
        ("innerWidth", PROPERTY),
        ("localStorage", PROPERTY),
        ("location", PROPERTY),
        ("name", PROPERTY),
        ("navigator", PROPERTY),
        ("opener", PROPERTY),
        ("outerHeight", PROPERTY),
        ("outerWidth", PROPERTY),
        ("parent", PROPERTY),
        ("screen", PROPERTY),
        ("scrollX", PROPERTY),
        ("scrollY", PROPERTY),
        ("self", PROPERTY),
        ("sessionStorage", PROPERTY),
        ("status", PROPERTY),
        ("top", PROPERTY),
        ("addEventListener(type, listener, options)", METHOD),
        ("alert(message)", METHOD),
        ("blur()", METHOD),
        ("cancelAnimationFrame(requestID)", METHOD),
        ("clearInterval(intervalID)", METHOD),
        ("clearTimeout(timeoutID)", METHOD),
        ("close()", METHOD),
        ("confirm(message)", METHOD),
        ("focus()", METHOD),
        ("getComputedStyle(element, pseudoElt)", METHOD),
        ("open(url, target, windowFeatures)", METHOD),
        ("print()", METHOD),
        ("prompt(message, defaultValue)", METHOD),
        ("removeEventListener(type, listener, options)", METHOD),
        ("requestAnimationFrame(callback)", METHOD),
        ("scrollTo(x, y)", METHOD),
        ("setInterval(func, delay)", METHOD),
        ("setTimeout(func, delay)", METHOD),
        ("onbeforeunload", EVENT),
        ("onblur", EVENT),
        ("onerror", EVENT),
        ("onfocus", EVENT),
        ("onload", EVENT),
        ("onresize", EVENT),
        ("onscroll", EVENT),
        ("onunload", EVENT),
    ],
}

# Operator categories, each its own section. An operator may hold "=" (the value is everything after
# the key's first "=") but never a leading or trailing blank, which the reader would trim away.
OPERATORS = {
    "Arithmetic": ["+", "-", "*", "/", "%", "**", "++", "--"],
    "Assignment": ["=", "+=", "-=", "*=", "/=", "%=", "**=", "<<=", ">>=", ">>>=", "&=", "^=", "|=",
                   "&&=", "||=", "??="],
    "Comparison": ["==", "!=", "===", "!==", "<", "<=", ">", ">="],
    "Logical": ["&&", "||", "!", "??"],
    "Bitwise": ["&", "|", "^", "~", "<<", ">>", ">>>"],
    "Other": ["?:", ",", "?.", "...", "delete", "in", "instanceof", "new", "typeof", "void"],
}

# Event handler attributes of elements, documents and windows.
EVENTOS = """
    onabort onafterprint onbeforeprint onbeforeunload onblur onchange onclick oncontextmenu oncopy oncut
    ondblclick ondrag ondragend ondragenter ondragleave ondragover ondragstart ondrop onerror onfocus
    onhashchange oninput oninvalid onkeydown onkeypress onkeyup onload onmousedown onmouseenter
    onmouseleave onmousemove onmouseout onmouseover onmouseup onpaste onpointerdown onpointermove
    onpointerup onreset onresize onscroll onselect onsubmit ontouchend ontouchmove ontouchstart onunload
    onwheel
""".split()

# The scriptable objects of a form and its controls.
CONTROL = """
    Button Checkbox FileUpload Form Hidden Option Password Radio Reset Select Submit Text Textarea
""".split()

# Global functions and constructors as call-tip signatures; several lists for one name step through
# the tip. Parameter names match the window members above so that each signature is kept once.
FUNCIONES = [
    "alert(message)",
    "atob(encodedData)",
    "btoa(stringToEncode)",
    "clearInterval(intervalID)",
    "clearTimeout(timeoutID)",
    "confirm(message)",
    "decodeURI(encodedURI)",
    "decodeURIComponent(encodedURIComponent)",
    "encodeURI(uri)",
    "encodeURIComponent(uriComponent)",
    "escape(str)",
    "eval(script)",
    "fetch(resource, options)",
    "isFinite(value)",
    "isNaN(value)",
    "parseFloat(string)",
    "parseInt(string, radix)",
    "prompt(message, defaultValue)",
    "queueMicrotask(callback)",
    "setInterval(func, delay)",
    "setTimeout(func, delay)",
    "structuredClone(value, options)",
    "unescape(str)",
    "Array(arrayLength)",
    "Array(element0, element1)",
    "Boolean(value)",
    "Date()",
    "Date(value)",
    "Date(year, monthIndex, day, hours, minutes, seconds, milliseconds)",
    "Error(message, options)",
    "Map(iterable)",
    "Number(value)",
    "Object(value)",
    "Promise(executor)",
    "RegExp(pattern, flags)",
    "Set(iterable)",
    "String(thing)",
]

# User state the program keeps itself, shipped empty. [paths], [configuracion] and [bandas] are left
# out on purpose: the program writes them at its first start from its own defaults.
STATE_SECTIONS = [
    ("filtros", [("numero", "1"), ("filtro1", "*.*")]),
    ("archivos", [("cantidad", "0")]),
    ("proyectos", [("cantidad", "0")]),
    ("favoritos", [("cantidad", "0")]),
    ("plantillas", [("cantidad", "0")]),
]


def character_map():
    """One "code;character;description" value per HTML 4 named character entity, in code-point order.

    The map splits a value at every ";", so no field may hold one: the code is the entity reference
    without its closing ";" (never needed before a blank or punctuation). The description is the
    character's Unicode name in lower case, which never holds ";" or "#".
    """
    entries = []
    for name, code_point in sorted(html.entities.name2codepoint.items(), key=lambda item: item[1]):
        character = chr(code_point)
        entries.append(f"&{name};{character};{unicodedata.name(character).lower()}")
    return entries


def list_section(name, values):
    return (name, [("num", str(len(values)))] + [(f"ele{n}", v) for n, v in enumerate(values, 1)])


def build_sections():
    sections = [
        list_section("lenguaje", LENGUAJE),
        list_section("html", HTML32),
        list_section("html4", HTML401),
        list_section("objetos", list(OBJECTS)),
    ]
    for obj, members in OBJECTS.items():
        sections.append(list_section(obj, [f"{text}#{code}" for text, code in members]))
    sections.append(list_section("Operadores", list(OPERATORS)))
    for category, operators in OPERATORS.items():
        sections.append(list_section(category, operators))
    sections.append(list_section("Eventos", EVENTOS))
    sections.append(list_section("Control", CONTROL))
    sections.append(list_section("funciones", FUNCIONES))
    entries = character_map()
    sections.append(("mapahtml", [("num", str(len(entries)))]
                     + [(f"car{n}", v) for n, v in enumerate(entries, 1)]))
    sections.extend(STATE_SECTIONS)
    return sections


MEMBER = re.compile(r"^[A-Za-z_$][\w$]*(\([^()]*\))?#[1-4]$")


def check(sections):
    """Refuses data the program would misread; each failure names the section and key."""
    problems = []
    seen = {}
    for name, pairs in sections:
        folded = name.lower()
        if folded in seen or folded in ("paths", "configuracion", "bandas"):
            problems.append(f"[{name}] clashes with [{seen.get(folded, folded)}]: section names ignore case")
        seen[folded] = name
        keys = set()
        for key, value in pairs:
            where = f"[{name}] {key}"
            if key.lower() in keys:
                problems.append(f"{where}: duplicate key")
            keys.add(key.lower())
            if not value or value != value.strip(" \t") or len(value) > MAX_VALUE:
                problems.append(f"{where}: empty, padded or longer than {MAX_VALUE} characters")
            if "\r" in value or "\n" in value:
                problems.append(f"{where}: line break in value")
        if name in OBJECTS:
            problems += [f"[{name}] {k}: bad member {v!r}" for k, v in pairs[1:] if not MEMBER.match(v)]
        if name == "mapahtml":
            problems += [f"[{name}] {k}: not three fields" for k, v in pairs[1:] if v.count(";") != 2]
    return problems


def render(sections):
    lines = []
    for name, pairs in sections:
        if lines:
            lines.append("")
        lines.append(f"[{name}]")
        lines.extend(f"{key}={value}" for key, value in pairs)
    return "\r\n".join(lines) + "\r\n"


def main():
    sections = build_sections()
    problems = check(sections)
    if problems:
        sys.exit("\n".join(problems))
    OUTPUT.write_bytes(render(sections).encode("utf-8"))
    members = sum(len(m) for m in OBJECTS.values())
    print(f"{OUTPUT}: {len(LENGUAJE)} words, {len(HTML32)}/{len(HTML401)} tags, {len(OBJECTS)} objects, "
          f"{members} members, {len(FUNCIONES)} functions, {len(character_map())} entities")


if __name__ == "__main__":
    main()
