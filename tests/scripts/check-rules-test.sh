#!/usr/bin/env bash
# The layering check on small trees: a clean one passes; an include of a
# higher library and a widget include in a calculation file each fail.
set -uo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-rules.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$tree"/core/records "$tree"/geometry/kinds "$tree"/survey/settlement "$tree"/survey/forms "$tree"/shell
echo '#pragma once' >"$tree"/core/records/Low.h
printf '#include "records/Low.h"\n#include "Near.h"\n#include <QString>\n' >"$tree"/geometry/kinds/Kinds.cpp
echo '#pragma once' >"$tree"/geometry/kinds/Near.h
printf '#include "kinds/Kinds.h"\n#include <QDialog>\n' >"$tree"/survey/settlement/PredictFrm.cpp
echo '#include <QChart>' >"$tree"/survey/forms/Chart.cpp
echo '#pragma once' >"$tree"/geometry/kinds/Kinds.h
printf '#include "kinds/Kinds.h"\n#include <QWidget>\n' >"$tree"/shell/Window.cpp
out=$(bash "$script" "$tree" 2>&1) || fail "a clean tree fails: $out"

# core reaching up into geometry
printf '#include "kinds/Kinds.h"\n' >"$tree"/core/records/Up.cpp
out=$(bash "$script" "$tree" 2>&1) && fail "an include of a higher library passes"
[[ $out == *'core/records/Up.cpp: includes "kinds/Kinds.h" of the higher library geometry'* ]] || fail "$out"
rm "$tree"/core/records/Up.cpp

# widgets and charts in calculation files
printf '#include <QtWidgets/QLabel>\n' >"$tree"/geometry/kinds/Label.cpp
printf '#include <QLineSeries>\n' >"$tree"/survey/settlement/Predict.cpp
out=$(bash "$script" "$tree" 2>&1) && fail "widget includes in calculation files pass"
[[ $out == *'geometry/kinds/Label.cpp: calculation file includes the widget or chart header <QtWidgets/QLabel>'* ]] || fail "$out"
[[ $out == *'survey/settlement/Predict.cpp: calculation file includes the widget or chart header <QLineSeries>'* ]] || fail "$out"
echo "check-layering fixtures: ok"
