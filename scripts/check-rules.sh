#!/usr/bin/env bash
# Checks the library order of the sources (docs/ARCHITECTURE.md, "Library
# order"): fails when a file includes a header of a higher library, or when a
# calculation file includes a widget or chart header.
#
#   scripts/check-layering.sh [ROOT]      (ROOT: the source tree, default: this one)
#
# A quoted include is resolved first beside the including file, then in the
# library folders (each folder is its library's include root); it belongs to
# the lowest library that holds it. An angle include is a widget or chart
# header when the Qt widget or chart modules hold a header of that name.
set -uo pipefail

ROOT=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$ROOT" || exit 2

ORDER=(core platform host geometry editor route structure bridge tempworks railway survey shell app plugins)
# Libraries whose every file may use widgets.
GUI_LIBS=" shell app plugins "
# Libraries whose every file is calculation code.
CALC_LIBS=" core platform host geometry "
# Base names of form units (in any other library) and the folder of forms.
FORM_SUFFIX='(Frm|Fm|Form|Dlg|Dialog|Window|Report)$'

declare -A RANK
for i in "${!ORDER[@]}"; do
    RANK[${ORDER[$i]}]=$i
done

QT_HEADERS=${TARVOLA_QT_HEADERS:-$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || true)}
[[ -d $QT_HEADERS ]] || QT_HEADERS=/usr/include/x86_64-linux-gnu/qt6
GUI_MODULES=(QtWidgets QtCharts QtSvgWidgets QtOpenGLWidgets)

declare -A GUI_HEADER # answers cached per header name
is_gui_header() {       # <QFoo> or <QtWidgets/QFoo>
    local h=$1 m answer=1
    if [[ -z ${GUI_HEADER[$h]:-} ]]; then
        for m in "${GUI_MODULES[@]}"; do
            if [[ $h == "$m" || $h == "$m/"* || ($h != */* && -f $QT_HEADERS/$m/$h) ]]; then
                answer=0
                break
            fi
        done
        GUI_HEADER[$h]=$answer
    fi
    return "${GUI_HEADER[$h]}"
}

is_calculation_file() { # library, path
    local lib=$1 path=$2 base
    [[ $CALC_LIBS == *" $lib "* ]] && return 0
    [[ $GUI_LIBS == *" $lib "* ]] && return 1
    [[ $path == */forms/* ]] && return 1
    base=${path##*/}
    base=${base%.*}
    [[ $base =~ $FORM_SUFFIX ]] && return 1
    return 0
}

failures=0
report() {
    echo "$1"
    failures=$((failures + 1))
}

for lib in "${ORDER[@]}"; do
    [[ -d $lib ]] || continue
    own=${RANK[$lib]}
    while IFS= read -r -d '' file; do
        dir=${file%/*}
        calc=0
        is_calculation_file "$lib" "$file" && calc=1
        while IFS= read -r line; do
            if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
                inc=${BASH_REMATCH[1]}
                [[ -f $dir/$inc ]] && continue
                lowest=-1
                for other in "${ORDER[@]}"; do
                    if [[ -f $other/$inc ]]; then
                        lowest=${RANK[$other]}
                        break
                    fi
                done
                if ((lowest > own)); then
                    report "$file: includes \"$inc\" of the higher library ${ORDER[$lowest]}"
                fi
            elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
                inc=${BASH_REMATCH[1]}
                if ((calc)) && is_gui_header "$inc"; then
                    report "$file: calculation file includes the widget or chart header <$inc>"
                fi
            fi
        done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file")
    done < <(find "$lib" \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
done

if ((failures)); then
    echo "check-layering: $failures violation(s) of the library order" >&2
    exit 1
fi
echo "check-layering: library order kept"
