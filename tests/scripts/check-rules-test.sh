#!/usr/bin/env bash
# The code-rule check (scripts/check-rules.sh) on small trees: a good tree
# passes; a misformatted file, a kind constant outside ObjectKinds.h, a
# message box in a calculation file, a function-static canvas outside core/,
# a copy of lineStr alone or a join of lineStr and pageName,
# an area's entries or names in the editor's GUI half,
# includes of a higher library or of widgets, an include of a library that is
# not linked and a link that no include uses in a real CMake + Ninja build
# each fail with exactly their lines.
set -uo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
script=$repo/scripts/check-rules.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
build=$work/build
fail() {
    echo "FAIL: $*"
    exit 1
}

# put <path> <line>...: writes the file in the tree.
put() {
    local path=$tree/$1
    shift
    mkdir -p "$(dirname "$path")"
    printf '%s\n' "$@" >"$path"
}

run_check() {
    out=$(bash "$script" --build "$build" "$tree" 2>&1)
    status=$?
    violations=$(grep -v '^check-rules: ' <<<"$out")
}
expect_pass() { # what
    run_check
    ((status == 0)) || fail "$1 fails: $out"
}
expect_fail() { # what, then exactly the lines it must print
    local what=$1 expected
    shift
    run_check
    ((status != 0)) || fail "$what passes"
    expected=$(printf '%s\n' "$@")
    [[ $violations == "$expected" ]] || fail "$what: expected
$expected
got
$out"
}

mkdir -p "$tree"
cp "$repo/.clang-format" "$tree/"

# ---- A good tree: a small CMake project of core, geometry, shell and a test
# target, and text-only files of route and survey.
fixture_cmake=(
    'cmake_minimum_required(VERSION 3.25)' \
    'project(RulesFixture LANGUAGES CXX)' \
    'set(CMAKE_CXX_STANDARD 20)' \
    'find_package(Qt6 REQUIRED COMPONENTS Widgets)' \
    'function(fixture_library target folder)' \
    '  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)' \
    '  add_library(${target} STATIC ${srcs})' \
    '  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/${folder})' \
    'endfunction()' \
    'fixture_library(tarvola_core core)' \
    '# core sees the include root of geometry, as a library sees those of the libraries it links' \
    'target_include_directories(tarvola_core PRIVATE ${CMAKE_SOURCE_DIR}/geometry)' \
    'fixture_library(tarvola_geometry geometry)' \
    'target_link_libraries(tarvola_geometry PUBLIC tarvola_core Qt6::Widgets)' \
    'fixture_library(tarvola_shell shell)' \
    'target_link_libraries(tarvola_shell PUBLIC tarvola_geometry Qt6::Widgets)' \
    'fixture_library(test_core tests)' \
    'target_link_libraries(test_core PUBLIC tarvola_shell)')
put CMakeLists.txt "${fixture_cmake[@]}"
put core/records/ObjectKinds.h '#pragma once' 'inline constexpr int kTextKind = 110;'
put core/records/MessageBox.h '#pragma once' 'int ShowMessageBox(const char* text);'
put core/records/MessageBox.cpp '#include "records/MessageBox.h"' '' \
    'int ShowMessageBox(const char* text) { return text != nullptr; }'
put core/records/Low.h '#pragma once' 'inline int Low() { return 1; }'
put core/records/Low.cpp '#include "records/Low.h"' '' 'int LowTwice() { return 2 * Low(); }'
put core/canvas/Measure.cpp 'struct TCanvas' '{' '    int width = 0;' '};' '' \
    'int MeasureWidth()' '{' '    static TCanvas canvas;' '    return canvas.width;' '}'
put geometry/kinds/High.h '#pragma once' '#include "records/Low.h"' '' 'inline int High() { return Low() + 1; }'
put geometry/kinds/High.cpp '#include "kinds/High.h"' '' 'int HighTwice() { return 2 * High(); }'
put shell/Window.cpp '#include "kinds/High.h"' '' '#include <QWidget>' '' \
    'int WindowWidth(const QWidget& widget) { return widget.width() + High(); }'
# Test targets are not checked.
put tests/core/WindowTest.cpp '#include "kinds/High.h"' '' '#include <QWidget>' '' \
    'int WindowTest(const QWidget& widget) { return widget.width() - High(); }'
# A message box is allowed in a gui/ folder; a comment naming it is no call.
put route/gui/EarthworkFrm.cpp '#include "records/MessageBox.h"' '' \
    'void ShowEarthworkWarning() { ShowMessageBox("no ground line"); }'
put route/earthwork/Earthwork.cpp '// The form reports with ShowMessageBox(), this unit throws.' \
    'int EarthworkVolume(int area, int length) { return area * length; }'
# Statics that are no function-static canvas: file scope, a static member
# function, a function-static of another type.
put route/alignment/Drawing.cpp '#include <QImage>' '' 'static QImage cache;' '' \
    'class TDrawing' '{' 'public:' '    static QImage Render();' '};' '' \
    'QImage TDrawing::Render()' '{' '    static int calls = 0;' '    ++calls;' '    return cache;' '}'

cmake -S "$tree" -B "$build" -G Ninja >"$work/cmake.log" 2>&1 || fail "fixture configure: $(cat "$work/cmake.log")"
rebuild() {
    cmake --build "$build" >"$work/build.log" 2>&1 || fail "fixture build: $(cat "$work/build.log")"
}
rebuild
expect_pass "the good tree"

# ---- format
put route/Ugly.cpp 'int  Ugly( ) {return 1;}'
expect_fail "a misformatted file" 'route/Ugly.cpp: not formatted with .clang-format (run clang-format -i on it)'
rm "$tree/route/Ugly.cpp"

# ---- kinds
put route/stakes/Stakes.h '#pragma once' 'inline constexpr int kStakeKind = 41;' 'const int kBarKind{7};' \
    'struct TStake' '{' '    static constexpr int kOwnKind = 5;' '};'
expect_fail "kind constants outside ObjectKinds.h" \
    'route/stakes/Stakes.h:2: kind constant kStakeKind outside core/records/ObjectKinds.h' \
    'route/stakes/Stakes.h:3: kind constant kBarKind outside core/records/ObjectKinds.h' \
    'route/stakes/Stakes.h:6: kind constant kOwnKind outside core/records/ObjectKinds.h'
rm "$tree/route/stakes/Stakes.h"

# ---- messages
put route/earthwork/Warn.cpp '#include <QMessageBox>' '' 'void Warn() { ShowMessageBox("warning"); }'
put survey/traverse/PinChaCalc.cpp 'int Ask() { return MessageDlg("continue?"); }'
expect_fail "message boxes in calculation files" \
    'route/earthwork/Warn.cpp:1: message box in the calculation library route: QMessageBox' \
    'route/earthwork/Warn.cpp:3: message box in the calculation library route: ShowMessageBox' \
    'survey/traverse/PinChaCalc.cpp:1: message box in the calculation library survey: MessageDlg'
# A form outside its area's gui/ half is checked as calculation code.
put survey/traverse/PinChaFm.cpp '#include "records/MessageBox.h"' '' \
    'void ShowTraverseWarning() { ShowMessageBox("no points"); }'
expect_fail "message boxes in calculation files, a form outside gui/ among them" \
    'route/earthwork/Warn.cpp:1: message box in the calculation library route: QMessageBox' \
    'route/earthwork/Warn.cpp:3: message box in the calculation library route: ShowMessageBox' \
    'survey/traverse/PinChaCalc.cpp:1: message box in the calculation library survey: MessageDlg' \
    'survey/traverse/PinChaFm.cpp:3: message box in the calculation library survey: ShowMessageBox'
rm "$tree/route/earthwork/Warn.cpp" "$tree/survey/traverse/PinChaCalc.cpp" "$tree/survey/traverse/PinChaFm.cpp"

# ---- canvas: in a function, a lambda and a constructor with braced member
# initialisers; allowed once the file is on the allow-list.
put route/alignment/Measure.cpp '#include <QImage>' '#include <QPainter>' '' \
    'int TextWidth()' '{' '    static QPainter painter;' '    return 0;' '}' '' \
    'auto measure = []() {' '    static const QImage image;' '    return image.width();' '};' '' \
    'struct TMeasure' '{' '    TMeasure();' '    int size;' '};' '' \
    'TMeasure::TMeasure() : size{1}' '{' '    if (size > 0) {' '        static QImage image;' '    }' '}'
expect_fail "function-static canvases outside core/" \
    'route/alignment/Measure.cpp:6: function-static canvas outside core/: static QPainter painter;' \
    'route/alignment/Measure.cpp:11: function-static canvas outside core/: static const QImage image;' \
    'route/alignment/Measure.cpp:24: function-static canvas outside core/: static QImage image;'
put scripts/check-rules-canvas-allow.txt '# files allowed a function-static canvas' 'route/alignment/Measure.cpp'
expect_pass "an allowed function-static canvas"
rm "$tree/route/alignment/Measure.cpp" "$tree/scripts/check-rules-canvas-allow.txt"

# ---- linetext: a line's lineStr copied without its pageName and a join of
# the two fail outside core/records; a copy with its pageName, a comment and
# a file on the allow-list pass.
put route/sections/Copy.cpp 'void Copy(TLine& a, const TOLines& o)' '{' '    a.lineStr = o[1].lineStr;' \
    '    // b.lineStr = a.lineStr;' '}' '' 'void Both(TLine& a, const TLine& b)' '{' '    a.pageName = b.pageName;' \
    '    a.lineStr = b.lineStr;' '}' '' 'QString Join(const TLine& l) { return l.lineStr.left(255) + l.pageName; }'
put core/records/Text.cpp 'void Copy(TLine& a, const TLine& b) { a.lineStr = b.lineStr; }'
expect_fail "copies of lineStr alone and joins outside core/records" \
    'route/sections/Copy.cpp:3: copies the lineStr of a line alone (CopyLineText takes its pageName): a.lineStr = o[1].lineStr' \
    'route/sections/Copy.cpp:13: joins lineStr and pageName itself (WholeLineText gives the whole text)'
put scripts/check-rules-linetext-allow.txt '# files that handle both fields themselves' 'route/sections/Copy.cpp'
expect_pass "an allowed copy of lineStr"
rm "$tree/route/sections/Copy.cpp" "$tree/core/records/Text.cpp" "$tree/scripts/check-rules-linetext-allow.txt"

# ---- areas: the editor's GUI half naming the help section, the ribbon groups
# and the drawing forms of an area, or any identifier with an area's name in
# it, in code; its own section, a comment or a text naming an area and an
# identifier on the allow-list are fine, and so is an area naming its own.
put editor/gui/forms/Help.cpp '// The route forms open kRouteHelp; these open their own.' \
    'void ShowHelp() { ShowFormHelp(kDrawingHelp); }' \
    'void ShowRouteHelp() { ShowFormHelp(kRouteHelp); }' \
    'namespace G = RailwayGroups;' \
    'void Finish() { AreaDrawingForms().LeaderLineForm = {}; }' \
    'int Sections() { return int(THelpArea::Survey) + int(sizeof(kPluginsHelp)); }' \
    'const char* kTitle = "railway bridge";' 'int kBridgeColor = 1, railwayCount = 2, kOldStructureColor = 3;'
put route/gui/RouteForm.cpp 'void ShowRouteFormHelp() { ShowFormHelp(kRouteHelp); }'
put scripts/check-rules-areas-allow.txt '# identifiers that may still name an area' 'kOldStructureColor'
expect_fail "an area's entries and names in the editor's GUI half" \
    "editor/gui/forms/Help.cpp:3: the area-free library editor/gui names an area's entry: kRouteHelp" \
    "editor/gui/forms/Help.cpp:3: the area-free library editor/gui names an area: ShowRouteHelp" \
    "editor/gui/forms/Help.cpp:4: the area-free library editor/gui names an area's entry: RailwayGroups" \
    "editor/gui/forms/Help.cpp:5: the area-free library editor/gui names an area's entry: AreaDrawingForms" \
    "editor/gui/forms/Help.cpp:6: the area-free library editor/gui names an area's entry: THelpArea" \
    "editor/gui/forms/Help.cpp:6: the area-free library editor/gui names an area's entry: kPluginsHelp" \
    "editor/gui/forms/Help.cpp:6: the area-free library editor/gui names an area: Survey" \
    "editor/gui/forms/Help.cpp:8: the area-free library editor/gui names an area: kBridgeColor" \
    "editor/gui/forms/Help.cpp:8: the area-free library editor/gui names an area: railwayCount"
rm -r "$tree/editor" "$tree/route/gui/RouteForm.cpp" "$tree/scripts/check-rules-areas-allow.txt"
expect_pass "the good tree without the area's entries"

# ---- layering: core reaching geometry through a header of its own and
# through "../", and a calculation library including a widget header.
put core/records/Bridge.h '#pragma once' '#include "kinds/High.h"'
put core/records/ViaHeader.cpp '#include "records/Bridge.h"' '' 'int ViaHeader() { return High(); }'
put core/records/ViaDotDot.cpp '#include "../../geometry/kinds/High.h"' '' 'int ViaDotDot() { return High(); }'
put geometry/kinds/Widget.cpp '#include <QWidget>' '' 'int WidgetWidth(const QWidget& widget) { return widget.width(); }'
# The shell knows no area: a route header reached from the shell fails,
# though route is below it.
put route/stakes/Route.h '#pragma once' 'inline int RouteLength() { return 3; }'
put shell/RouteTool.cpp '#include "../route/stakes/Route.h"' '' 'int RouteTool() { return RouteLength(); }'
rebuild
expect_fail "includes of a higher library, of widgets and of an area in the shell" \
    'core/records/Bridge.h: includes geometry/kinds/High.h of geometry, which tarvola_core does not link' \
    'core/records/ViaDotDot.cpp: depends on geometry/kinds/High.h of the higher library geometry' \
    'core/records/ViaDotDot.cpp: includes geometry/kinds/High.h of geometry, which tarvola_core does not link' \
    'core/records/ViaHeader.cpp: depends on geometry/kinds/High.h of the higher library geometry' \
    'geometry/kinds/Widget.cpp: calculation library geometry depends on the QtWidgets header QtWidgets/QWidget' \
    'shell/RouteTool.cpp: includes route/stakes/Route.h of route, which tarvola_shell does not link' \
    'shell/RouteTool.cpp: shell knows no area but depends on route/stakes/Route.h of route' \
    'shell/RouteTool.cpp:3: the area-free library shell names an area: RouteLength' \
    'shell/RouteTool.cpp:3: the area-free library shell names an area: RouteTool'
rm "$tree"/core/records/{Bridge.h,ViaHeader.cpp,ViaDotDot.cpp} "$tree/geometry/kinds/Widget.cpp" \
    "$tree/route/stakes/Route.h" "$tree/shell/RouteTool.cpp"
rebuild
expect_pass "the good tree rebuilt"

# ---- links: the shell reaches core's header through the include path of
# geometry, which it links; included by a unit of its own and through a header
# of its own, it fails until the shell links core.
put shell/Direct.cpp '#include "records/Low.h"' '' 'int Direct() { return Low(); }'
put shell/Panel.h '#pragma once' '#include "records/Low.h"'
put shell/Panel.cpp '#include "Panel.h"' '' 'int Panel() { return Low(); }'
rebuild
expect_fail "includes of a library that is not linked" \
    'shell/Direct.cpp: includes core/records/Low.h of core, which tarvola_shell does not link' \
    'shell/Panel.h: includes core/records/Low.h of core, which tarvola_shell does not link'
put CMakeLists.txt "${fixture_cmake[@]}" 'target_link_libraries(tarvola_shell PUBLIC tarvola_core)'
rebuild
expect_pass "the shell linking core"
# Once nothing of the shell includes core, the link fails: geometry's header
# including core's is geometry's own, and an include the preprocessor leaves
# out or a comment naming one is none.
rm "$tree"/shell/{Direct.cpp,Panel.h,Panel.cpp}
put shell/Dormant.cpp '// Was: #include "records/Low.h"' '#if 0' '#include "records/Low.h"' '#endif' '' \
    'int Dormant() { return 0; }'
rebuild
expect_fail "a link that no include uses" \
    'CMakeLists.txt: tarvola_shell links tarvola_core, but none of its files includes a header of core'
rm "$tree/shell/Dormant.cpp"
put CMakeLists.txt "${fixture_cmake[@]}"
rebuild
expect_pass "the good tree again"
echo "check-rules fixtures: ok"
