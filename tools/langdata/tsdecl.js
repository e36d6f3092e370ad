'use strict';
// Reads TypeScript's own declaration files of the standard library with TypeScript's own parser: which
// members an interface has (merged across files and flattened over what it extends; plain properties,
// methods and get/set accessors), which of them are methods, read-only values or event handlers, and the parameter names of every method and function.
// Only the shapes are taken; the files' comments are never read, except for their @deprecated marks.

const fs = require('fs');
const path = require('path');

// ECMAScript 2023 and the browser: every lib file up to es2023, plus the DOM and its iterable additions.
function libFiles(libDir) {
    const es = fs.readdirSync(libDir).filter((f) => {
        const m = /^lib\.es(5|20\d\d)\.(?!full\b)[\w.]+\.d\.ts$/.exec(f) || /^lib\.es5\.d\.ts$/.exec(f);
        if (!m) return false;
        const year = m[1] === undefined || m[1] === '5' ? 0 : Number(m[1]);
        return year <= 2023;
    });
    return es.sort().concat(['lib.dom.d.ts', 'lib.dom.iterable.d.ts']).map((f) => path.join(libDir, f));
}

class Declarations {
    constructor(typescriptDir) {
        this.ts = require(path.join(typescriptDir, 'lib', 'typescript.js'));
        this.interfaces = new Map(); // name -> [InterfaceDeclaration]
        this.variables = new Map();  // name -> type node
        this.functions = new Map();  // name -> [FunctionDeclaration]
        this.files = libFiles(path.join(typescriptDir, 'lib'));
        for (const file of this.files) {
            const ts = this.ts;
            const source = ts.createSourceFile(file, fs.readFileSync(file, 'utf8'), ts.ScriptTarget.Latest, true);
            this.collect(source.statements, '');
        }
    }

    collect(statements, prefix) {
        const ts = this.ts;
        for (const st of statements) {
            if (ts.isInterfaceDeclaration(st)) {
                push(this.interfaces, prefix + st.name.text, st);
            } else if (ts.isVariableStatement(st)) {
                for (const decl of st.declarationList.declarations) {
                    if (ts.isIdentifier(decl.name) && decl.type && !this.variables.has(prefix + decl.name.text))
                        this.variables.set(prefix + decl.name.text, { type: decl.type, prefix });
                }
            } else if (ts.isFunctionDeclaration(st) && st.name) {
                push(this.functions, prefix + st.name.text, st);
            } else if (ts.isModuleDeclaration(st) && st.body && ts.isModuleBlock(st.body)) {
                this.collect(st.body.statements, prefix + st.name.text + '.');
            }
        }
    }

    isDeprecated(node) {
        return this.ts.getJSDocTags(node).some((tag) => tag.tagName.text === 'deprecated');
    }

    // "name(a, b, ...rest)" parameter text of one signature; "this" parameters are not passed by callers.
    parameters(signature) {
        const ts = this.ts;
        return signature.parameters
            .filter((p) => !(ts.isIdentifier(p.name) && p.name.text === 'this'))
            .map((p) => {
                // "...[value]: [] | [T]" is an optional value written as a tuple.
                if (ts.isArrayBindingPattern(p.name)) {
                    return p.name.elements.filter((e) => ts.isBindingElement(e) && ts.isIdentifier(e.name))
                        .map((e) => e.name.text).join(', ');
                }
                let name = ts.isIdentifier(p.name) ? p.name.text : 'options';
                if (name === 'arguments') name = 'args';
                if (name.startsWith('_')) name = name.replace(/^_+/, '');
                return (p.dotDotDotToken ? '...' : '') + name;
            })
            .join(', ');
    }

    // The signature a call tip should show when it can show one only: the undeprecated overload with
    // the most parameters (optional ones included), the first of equals.
    widest(signatures) {
        const usable = signatures.filter((s) => !this.isDeprecated(s));
        const pool = usable.length ? usable : signatures;
        return pool.reduce((best, s) => (s.parameters.length > best.parameters.length ? s : best), pool[0]);
    }

    memberName(node) {
        const ts = this.ts;
        if (!node.name) return null;
        if (ts.isIdentifier(node.name) || ts.isStringLiteral(node.name)) return node.name.text;
        return null; // [Symbol.iterator] and the like cannot be typed after a "."
    }

    // Members of an interface or type literal body, in declaration order, one entry per name:
    // { name, kind: 'property'|'method'|'event'|'constant', params, deprecated, owner }.
    membersOf(nodes, owner) {
        const ts = this.ts;
        const byName = new Map();
        for (const node of nodes) {
            const name = this.memberName(node);
            if (name === null) continue;
            if (ts.isMethodSignature(node)) {
                const entry = byName.get(name) || { name, kind: 'method', signatures: [], owner };
                if (entry.kind !== 'method') continue;
                entry.signatures.push(node);
                byName.set(name, entry);
            } else if (ts.isPropertySignature(node) && !byName.has(name)) {
                const readonly = (node.modifiers || []).some((m) => m.kind === ts.SyntaxKind.ReadonlyKeyword);
                let kind = 'property';
                if (/^on[a-z]+$/.test(name) && node.type && this.isHandler(node.type)) kind = 'event';
                else if (readonly && /^(?:[A-Z][A-Z0-9_]*|NaN)$/.test(name) && node.type && this.isNumeric(node.type))
                    kind = 'constant';
                byName.set(name, { name, kind, node, owner, deprecated: this.isDeprecated(node) });
            } else if ((ts.isGetAccessorDeclaration(node) || ts.isSetAccessorDeclaration(node)) && !byName.has(name)) {
                // "get location(): Location; set location(href: string | Location);" is how the
                // declarations write a property whose setter takes more than its getter gives, and a
                // lone "get" is a read-only one: to a script both are plain properties. The pair is
                // deprecated only when both halves are.
                const pair = nodes.filter((n) => (ts.isGetAccessorDeclaration(n) || ts.isSetAccessorDeclaration(n))
                    && this.memberName(n) === name);
                const getter = pair.find((n) => ts.isGetAccessorDeclaration(n));
                const type = getter ? getter.type : pair[0].parameters[0] && pair[0].parameters[0].type;
                const kind = /^on[a-z]+$/.test(name) && type && this.isHandler(type) ? 'event' : 'property';
                byName.set(name, { name, kind, owner, deprecated: pair.every((n) => this.isDeprecated(n)) });
            }
        }
        for (const entry of byName.values()) {
            if (entry.kind === 'method') {
                entry.deprecated = entry.signatures.every((s) => this.isDeprecated(s));
                entry.params = this.parameters(this.widest(entry.signatures));
                delete entry.signatures;
            }
            delete entry.node;
        }
        return [...byName.values()];
    }

    // A function, or a named handler type such as OnErrorEventHandler, possibly "| null".
    isHandler(type) {
        const ts = this.ts;
        if (ts.isFunctionTypeNode(type)) return true;
        if (ts.isTypeReferenceNode(type)) return /Handler(NonNull)?$/.test(type.typeName.getText());
        if (ts.isParenthesizedTypeNode(type)) return this.isHandler(type.type);
        if (ts.isUnionTypeNode(type)) return type.types.some((t) => this.isHandler(t));
        return false;
    }

    // Constants are numbers: Math.PI, Node.ELEMENT_NODE (a literal type); Document.URL is a string.
    isNumeric(type) {
        const ts = this.ts;
        return type.kind === ts.SyntaxKind.NumberKeyword || type.kind === ts.SyntaxKind.BigIntKeyword
            || (ts.isLiteralTypeNode(type) && ts.isNumericLiteral(type.literal));
    }

    // A type name as written inside a namespace may name one of the namespace's own interfaces.
    resolve(name, prefix) {
        return prefix && this.interfaces.has(prefix + name) ? prefix + name : name;
    }

    hasInterface(name) {
        return this.interfaces.has(name);
    }

    // Own members merged over every declaration of the interface, then those of what it extends
    // (depth first, a name already present is kept as it is).
    interfaceMembers(name, seen = new Set()) {
        if (seen.has(name) || !this.interfaces.has(name)) return [];
        seen.add(name);
        const ts = this.ts;
        const decls = this.interfaces.get(name);
        const own = this.membersOf(decls.flatMap((d) => [...d.members]), name);
        const names = new Set(own.map((m) => m.name));
        const result = own;
        for (const decl of decls) {
            for (const clause of decl.heritageClauses || []) {
                for (const t of clause.types) {
                    const base = ts.isIdentifier(t.expression) ? t.expression.text : t.expression.getText();
                    for (const m of this.interfaceMembers(base, seen)) {
                        if (!names.has(m.name)) {
                            names.add(m.name);
                            result.push(m);
                        }
                    }
                }
            }
        }
        return result;
    }

    // The members reachable on a global variable: its interface type's, or the members of a type
    // literal written in place ("declare var Node: { prototype: Node; new(): Node; ... }").
    variableMembers(name) {
        const variable = this.variables.get(name);
        if (!variable) return [];
        const ts = this.ts;
        const type = variable.type;
        if (ts.isTypeReferenceNode(type))
            return this.interfaceMembers(this.resolve(type.typeName.getText(), variable.prefix));
        if (ts.isTypeLiteralNode(type)) return this.membersOf([...type.members], name);
        return [];
    }

    // Call and construct signatures of a global variable, as parameter texts, each once.
    callSignatures(name) {
        const variable = this.variables.get(name);
        if (!variable) return [];
        const ts = this.ts;
        const type = variable.type;
        let nodes = [];
        if (ts.isTypeReferenceNode(type)) {
            const iface = this.resolve(type.typeName.getText(), variable.prefix);
            nodes = (this.interfaces.get(iface) || []).flatMap((d) => [...d.members]);
        } else if (ts.isTypeLiteralNode(type)) {
            nodes = [...type.members];
        }
        const texts = [];
        for (const node of nodes) {
            if ((ts.isConstructSignatureDeclaration(node) || ts.isCallSignatureDeclaration(node))
                && !this.isDeprecated(node)) {
                const text = this.parameters(node);
                if (!texts.includes(text)) texts.push(text);
            }
        }
        return texts;
    }

    // Parameter texts of a global function's overloads, each once.
    isFunctionDeprecated(name) {
        return (this.functions.get(name) || []).every((d) => this.isDeprecated(d));
    }

    // A function wholly deprecated (escape, unescape) keeps its overloads.
    functionSignatures(name) {
        const texts = [];
        const decls = this.functions.get(name) || [];
        const allDeprecated = decls.every((d) => this.isDeprecated(d));
        for (const decl of decls) {
            if (this.isDeprecated(decl) && !allDeprecated) continue;
            const text = this.parameters(decl);
            if (!texts.includes(text)) texts.push(text);
        }
        return texts;
    }

    functionNames() {
        return [...this.functions.keys()];
    }

    variableNames() {
        return [...this.variables.keys()];
    }
}

function push(map, key, value) {
    if (!map.has(key)) map.set(key, []);
    map.get(key).push(value);
}

module.exports = { Declarations };
