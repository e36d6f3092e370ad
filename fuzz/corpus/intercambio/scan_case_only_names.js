// Names that JavaScript tells apart and a case-blind index does not.
function createNode(kind) {
}
function CreateNode(kind, pos, end) {
}
function createNode(kind, flags) {
}
function isArray(value) {
}
function IsArray() {
}
