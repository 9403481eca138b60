/*
 * Writes a PhyloTree as a Newick string. WriteNewick recurses from tree.root: a leaf writes its
 * name, quoted when needed, and an inner node writes its children in parentheses separated by
 * commas. Every node except the root then gets ":" and its length through FormatSignificant. A
 * tree whose root is negative gives just ";".
 */
#include "phylo/newick.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tavorix {

std::string NewickName(const std::string& name) {
    // Quoting is needed for an empty name, any byte up to space, DEL, and Newick punctuation;
    // bytes of 128 and above stay unquoted.
    bool quote = name.empty();
    for (unsigned char c : name)
        if (c <= ' ' || c == 127 || std::string_view("()[]':;,").find(static_cast<char>(c)) != std::string_view::npos)
            quote = true;
    if (!quote) return name;
    std::string quoted = "'";
    for (char c : name) {
        quoted += c;
        // Inside quotes a quote is doubled: it's becomes 'it''s'.
        if (c == '\'') quoted += '\'';
    }
    return quoted + "'";
}

// Rounds to digits significant digits with printf's %e, then writes the result without an exponent
// and without trailing zeros. With 3 digits, 0.012345 gives "1.23e-02", so the mantissa is "123",
// point is -1, and the result is "0.0123"; 1234.5 gives "1.23e+03", so point is 4 and the result
// is "1230". Non-finite values and 0 give "0".
std::string FormatSignificant(double value, int digits) {
    if (!std::isfinite(value)) return "0";
    // The digits and the exponent as printf rounds them: "-d.ddddde+XX".
    char scientific[64];
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
    std::string text(scientific);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    const bool negative = text.front() == '-';
    std::string mantissa;
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9') mantissa += c;
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    if (mantissa == "0") return "0";
    std::string plain;
    const int point = exponent + 1; // digits before the decimal point
    if (point <= 0) {
        plain = "0." + std::string(static_cast<std::size_t>(-point), '0') + mantissa;
    } else if (point >= static_cast<int>(mantissa.size())) {
        plain = mantissa + std::string(static_cast<std::size_t>(point) - mantissa.size(), '0');
    } else {
        plain = mantissa.substr(0, static_cast<std::size_t>(point)) + "." +
                mantissa.substr(static_cast<std::size_t>(point));
    }
    return negative ? "-" + plain : plain;
}

namespace {

// Recursion depth equals the tree's depth; node indices are taken to be valid positions in
// tree.nodes.
void WriteNode(const PhyloTree& tree, int index, std::string& out) {
    const TreeNode& node = tree.nodes[static_cast<std::size_t>(index)];
    if (node.IsLeaf()) {
        out += NewickName(node.name);
    } else {
        out += '(';
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            if (i > 0) out += ',';
            WriteNode(tree, node.children[i], out);
        }
        out += ')';
    }
    if (index != tree.root) out += ':' + FormatSignificant(node.length);
}

} // namespace

std::string WriteNewick(const PhyloTree& tree) {
    std::string out;
    if (tree.root >= 0) WriteNode(tree, tree.root, out);
    return out + ';';
}

} // namespace tavorix
