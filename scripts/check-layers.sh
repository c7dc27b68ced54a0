#!/usr/bin/env bash
# Checks the include directions of the source folders against the table in docs/ARCHITECTURE.md:
# every quoted include must point into the including folder or one the table allows, Qt may be
# included only where the table says yes, and no folders may include each other in a circle.
# Prints each offence and exits 1 when there is one. Needs only bash, awk, git and coreutils.
set -euo pipefail
cd "$(dirname "$0")/.."
guide=docs/ARCHITECTURE.md
edges=$(mktemp)
trap 'rm -f "$edges" "$edges.loop"' EXIT

# Pass 1 reads the table between the two layers comments of the guide; pass 2 reads every source.
git ls-files '*.cpp' '*.h' | xargs awk -v guide="$guide" -v edges="$edges" '
    function folder_of(path,    f, best) {
        best = ""
        for (f in allowed)
            if (index(path, f "/") == 1 && length(f) > length(best))
                best = f
        return best
    }
    FNR == 1 && FILENAME != guide {
        from = folder_of(FILENAME)
        if (from == "") {
            print "check-layers: " FILENAME " lies in no folder of the table in " guide
            failed = 1
        }
    }
    FILENAME == guide {
        if ($0 ~ /<!-- layers: end -->/) on = 0
        if (on && $0 ~ /^\| [a-z*]/ && $0 !~ /^\| folder/) {
            split($0, cell, "|")
            f = cell[2]; a = cell[3]; q = cell[4]
            gsub(/ /, "", f); gsub(/ /, "", a); gsub(/ /, "", q)
            allowed[f] = "," a ","; qt[f] = q
        }
        if ($0 ~ /<!-- layers: the check reads/) on = 1
        next
    }
    from != "" && /^[ \t]*#[ \t]*include[ \t]*[<"]/ {
        match($0, /[<"][^>"]*[>"]/)
        include = substr($0, RSTART, RLENGTH)
        where = FILENAME ":" FNR
        if (include ~ /^<Q/) {
            if (qt[from] != "yes") {
                print "check-layers: " where " includes Qt (" include "), which " from "/ must not"
                failed = 1
            }
            next
        }
        target = substr(include, 2, length(include) - 2)
        to = folder_of(target)
        if (to == "" || to == from) next
        print from, to >> edges
        if (allowed[from] != ",*," && index(allowed[from], "," to ",") == 0) {
            print "check-layers: " where " includes " target ": " from "/ may not include " to "/"
            failed = 1
        }
    }
    END {
        if (length(allowed) == 0) { print "check-layers: no layer table in " guide; exit 1 }
        exit failed
    }' "$guide" || failed=1

# Folders that include each other in a circle (tests may include everything and are left out).
if ! grep -v '^tests ' "$edges" | sort -u | tsort >/dev/null 2>"$edges.loop"; then
    echo "check-layers: folders include each other in a circle, for example:"
    awk '/input contains a loop/ { n++; next } n == 1 { sub(/^tsort: /, ""); print "  " $0 }' "$edges.loop"
    failed=1
fi
[ "${failed:-0}" -eq 0 ] && echo "check-layers: every include follows $guide"
exit "${failed:-0}"
