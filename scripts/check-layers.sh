#!/usr/bin/env bash
# Fails when a source includes across the layers of src/layers.txt: a header
# of a folder its own folder's line does not name, a path that climbs out of
# the include roots (".."), Qt in an engine folder, a folder missing from the
# table, or a cycle in the table; and when a line names a folder that no file
# of its folder includes (a folder without files yet is not held to its line).
#   check-layers.sh [ROOT [TABLE]]   (default: src and src/layers.txt)
set -euo pipefail
cd "$(dirname "$0")/.."
root="${1:-src}"
table="${2:-src/layers.txt}"
root="${root%/}"

mapfile -t files < <(find "$root" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
grep -Hn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "${files[@]}" /dev/null |
  awk -v root="$root/" '
    function fail(message) { print "layers: " message; failed = 1 }

    # For the cycle and the Qt checks: every folder reaches what its line
    # names and, in turn, what those name. Includes keep to the line itself.
    function close_table(   f, g, h, n, i, names, changed) {
        closed = 1
        do {
            changed = 0
            for (f in known)
                for (g in known)
                    if ((f, g) in reach) {
                        n = split(uses[g], names, " ")
                        for (i = 1; i <= n; i++)
                            if (!((f, names[i]) in reach)) { reach[f, names[i]] = 1; changed = 1 }
                    }
        } while (changed)
        for (f in known) {
            n = split(uses[f], names, " ")
            for (i = 1; i <= n; i++)
                if (!(names[i] in known)) fail(f " uses " names[i] ", which is not in the table")
            if ((f, f) in reach) fail(f " reaches itself: the table has a cycle")
            withQt[f] = qt[f]
            for (g in known) if ((f, g) in reach && qt[g]) withQt[f] = 1
        }
    }

    function folder_of(path) { return sub(/\/[^\/]*$/, "", path) ? path : "" }

    NR == FNR {
        if ($0 ~ /^[ \t]*(#|$)/) next
        known[$1] = 1
        for (i = 2; i <= NF; i++) {
            if ($i ~ /::/) { if ($i ~ /^Qt6::/) qt[$1] = 1; continue }
            uses[$1] = uses[$1] " " $i
            reach[$1, $i] = 1
            named[$1, $i] = 1
        }
        next
    }

    !closed { close_table() }

    {
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        line = rest; sub(/:.*/, "", line)
        text = substr(rest, length(line) + 2)
        folder = folder_of(substr(file, length(root) + 1))
        where = file ":" line ": "
        hasFiles[folder] = 1
        if (!(folder in known)) {
            if (!(folder in reported)) fail(where "folder \"" folder "\" is not in the layers table")
            reported[folder] = 1
            next
        }
        if (match(text, /<Q[A-Za-z]*[>\/]/) && !withQt[folder]) {
            fail(where folder " is engine code and may not include Qt (" substr(text, RSTART, RLENGTH) ")")
            next
        }
        if (!match(text, /"[^"]*"/)) next
        header = substr(text, RSTART + 1, RLENGTH - 2)
        if (header ~ /(^|\/)\.\.(\/|$)/) { fail(where "\"" header "\" climbs out of the include folders"); next }
        used = folder_of(header)
        if (used == "" || used == folder) next
        if ((folder, used) in named) { included[folder, used] = 1; next }
        fail(where folder " may not include \"" header "\" (" used " is not one of the folders its line names)")
    }

    END {
        if (!closed) close_table()
        for (f in known) {
            if (!(f in hasFiles)) continue
            n = split(uses[f], names, " ")
            for (i = 1; i <= n; i++)
                if (!((f, names[i]) in included))
                    fail(f " names " names[i] ", but no file of " f " includes it: take it off its line")
        }
        exit failed
    }
  ' "$table" -
