#!/usr/bin/env bash
# The code rules that CI keeps (docs/ARCHITECTURE.md, "The order is checked").
# Prints one line per violation ("file: what") and fails when there is any.
#
#   format    every .cpp/.h is formatted with the repository's .clang-format
#   kinds     object-kind constants (k...Kind... defined with a number) are
#             named in core/records/ObjectKinds.h only
#   messages  no message box in a calculation library (gui/ folders aside)
#   canvas    no function-static canvas (TCanvas, QImage, QPainter) outside core/
#   layering  no unit depends on a header of a library higher in the order, no
#             unit of the shell or the editor's GUI half on an area library,
#             and no unit of a calculation library on a header of Qt's widget,
#             chart or printing modules; read from the build's dependency data
#             (ninja -t deps), so transitive and "../" includes count
#
#   scripts/check-rules.sh [--build BUILD_DIR] [ROOT]
#
# ROOT is the source tree (default: this one). Its tracked .cpp/.h files are
# checked, every .cpp/.h when ROOT is not a git checkout. BUILD_DIR is a Ninja
# build of ROOT (default: ROOT/build when it has one); without a build the
# layering rule is skipped with a note.
set -uo pipefail

# ---- The rules' data -------------------------------------------------------

# The libraries in their order: the calculation libraries, then the GUI
# libraries. Each is named by the folder holding its sources (the longest
# folder that holds a file is its library); folders that do not exist yet are
# skipped.
CALC_LIBS=(core platform host geometry editor route solver structure bridge tempworks railway survey)
GUI_LIBS=(editor/gui shell route/gui structure/gui bridge/gui tempworks/gui railway/gui survey/gui app plugins)
# A library's targets: tarvola_<folder, "/" as "_"> unless listed here; "*"
# stands for every target built from the library's folder.
declare -A LIB_TARGETS=([app]="orvix_app orvix" [plugins]="*")
# Targets that are not checked (tests, benchmarks, fuzz targets).
UNCHECKED_TARGETS='^(test_|bench_|fuzz_)'
# GUI libraries that know no area: they depend on no header of the area
# libraries (the areas plug into them through their GUI installs).
AREA_FREE_LIBS=(editor/gui shell)
AREA_LIBS=(route solver structure bridge tempworks railway survey)
# Qt modules that no calculation library may use.
WIDGET_MODULES='QtWidgets|QtCharts|QtSvgWidgets|QtOpenGLWidgets|QtPrintSupport'

# The one header of the named object kinds.
KINDS_HEADER=core/records/ObjectKinds.h
# What a kind constant looks like: k...Kind... defined with a number.
KIND_CONSTANT='\bk[A-Za-z0-9_]*Kind[A-Za-z0-9_]*\s*(?:=|\{|\()\s*[-+]?[0-9]'
# A message box: the message routine, Qt's box, the Delphi-style routines.
MESSAGE_BOX='\bShowMessageBox\s*\(|\bQMessageBox\b|\bMessageDlg\s*\(|\bMessageBox\s*\('
# Files that make up the message mechanism itself (regular expressions).
MESSAGE_BOX_IMPL='^core/records/(MessageBox|CalcWarnings)\.(h|cpp)$'
# A measuring canvas kept in a function-static variable.
STATIC_CANVAS='\bstatic\s+(?:thread_local\s+)?(?:const\s+)?(?:TCanvas|QImage|QPainter)\b'
# Files allowed a function-static canvas for now: one path per line in this
# file of the checked tree ("#" starts a comment).
CANVAS_ALLOW_FILE=scripts/check-rules-canvas-allow.txt

# ---- Arguments --------------------------------------------------------------

BUILD_DIR=
ROOT=
while (($#)); do
    case $1 in
    --build)
        BUILD_DIR=${2:?--build needs a folder}
        shift 2
        ;;
    --build=*)
        BUILD_DIR=${1#--build=}
        shift
        ;;
    -h | --help)
        sed -n '2,20p' "$0"
        exit 0
        ;;
    *)
        ROOT=$1
        shift
        ;;
    esac
done
ROOT=$(cd "${ROOT:-$(dirname "$0")/..}" && pwd -P) || exit 2
if [[ -z $BUILD_DIR && -f $ROOT/build/build.ninja ]]; then
    BUILD_DIR=$ROOT/build
fi
if [[ -n $BUILD_DIR ]]; then
    BUILD_DIR=$(cd "$BUILD_DIR" && pwd -P) || exit 2
fi
cd "$ROOT" || exit 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
JOBS=${TARVOLA_JOBS:-4}

# ---- The files --------------------------------------------------------------

if [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$ROOT" ]]; then
    git ls-files -z -- '*.cpp' '*.h' >"$work/listed"
else
    prune=(-name .git)
    [[ -n $BUILD_DIR && $BUILD_DIR == "$ROOT"/* ]] && prune+=(-o -path "./${BUILD_DIR#"$ROOT"/}")
    find . \( "${prune[@]}" \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0' >"$work/listed"
fi
# Files listed but deleted in the working tree are not checked.
while IFS= read -r -d '' f; do
    [[ -f $f ]] && printf '%s\0' "$f"
done <"$work/listed" | sort -z >"$work/files"

# Libraries whose folder exists, in order, and the widget-free ones.
LIBS=()
CALC_PRESENT=()
for lib in "${CALC_LIBS[@]}" "${GUI_LIBS[@]}"; do
    [[ -d $lib ]] && LIBS+=("$lib")
done
for lib in "${CALC_LIBS[@]}"; do
    [[ -d $lib ]] && CALC_PRESENT+=("$lib")
done
export LIBS_LIST="${LIBS[*]}" CALC_LIST="${CALC_PRESENT[*]}"
export KINDS_HEADER KIND_CONSTANT MESSAGE_BOX MESSAGE_BOX_IMPL STATIC_CANVAS
export UNCHECKED_TARGETS WIDGET_MODULES ROOT BUILD_DIR
export AREA_FREE_LIST="${AREA_FREE_LIBS[*]}" AREA_LIST="${AREA_LIBS[*]}"
export TARGETS_LIST
TARGETS_LIST=$(for lib in "${LIBS[@]}"; do
    printf '%s=%s\n' "$lib" "${LIB_TARGETS[$lib]:-tarvola_${lib//\//_}}"
done)
CANVAS_ALLOW=
[[ -f $CANVAS_ALLOW_FILE ]] && CANVAS_ALLOW=$(sed -e 's/#.*//' -e 's/[[:space:]]*$//' "$CANVAS_ALLOW_FILE" | grep -v '^$')
export CANVAS_ALLOW

# Shared by the Perl parts: the library of a path relative to ROOT.
read -r -d '' PERL_LIBS <<'EOF'
our @libs = split ' ', $ENV{LIBS_LIST};
our %rank;
@rank{@libs} = (0 .. $#libs);
our %calc = map { $_ => 1 } split ' ', $ENV{CALC_LIST};
our %area_free = map { $_ => 1 } split ' ', $ENV{AREA_FREE_LIST};
our %area = map { $_ => 1 } split ' ', $ENV{AREA_LIST};
our @by_length = sort { length($b) <=> length($a) } @libs;
sub library_of {
    my ($path) = @_;
    for my $lib (@by_length) {
        return $lib if index($path, "$lib/") == 0;
    }
    return undef;
}
EOF
export PERL_LIBS

failures=$work/failures
: >"$failures"

# ---- format -----------------------------------------------------------------

CLANG_FORMAT=${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format)}
if [[ -z $CLANG_FORMAT ]]; then
    echo ".clang-format: clang-format is not installed (scripts/setup.sh installs it)" >>"$failures"
else
    "$CLANG_FORMAT" --version | grep -q 'version 14\.' ||
        echo "check-rules: the tree is formatted with clang-format 14; $("$CLANG_FORMAT" --version)" >&2
    export CLANG_FORMAT
    mkdir "$work/format"
    # Each batch writes its own log, so parallel batches never mix lines.
    xargs -0 -r -n 40 -P "$JOBS" sh -c '
        log=$(mktemp "$0/batch.XXXXXX")
        "$CLANG_FORMAT" --dry-run --Werror "$@" >/dev/null 2>"$log.err" || echo "$*" >"$log.failed"
    ' "$work/format" <"$work/files"
    for failed in "$work"/format/*.failed; do
        [[ -e $failed ]] || continue
        err=${failed%.failed}.err
        if grep -qE ': (error|warning): code should be clang-formatted' "$err"; then
            grep -oE '^[^:]+:[0-9]+:[0-9]+: (error|warning): code should be clang-formatted' "$err" |
                cut -d: -f1 | sort -u | sed 's|$|: not formatted with .clang-format (run clang-format -i on it)|'
        else
            echo "$(cut -c1-200 "$failed"): clang-format failed: $(head -n 3 "$err" | tr '\n' ' ')"
        fi
    done >>"$failures"
fi

# ---- kinds, messages, canvas -------------------------------------------------

perl -e "$PERL_LIBS"'
    my %canvas_allowed = map { $_ => 1 } split /\n/, $ENV{CANVAS_ALLOW};
    my ($kind_re, $box_re, $canvas_re) = map { qr/$_/ } @ENV{qw(KIND_CONSTANT MESSAGE_BOX STATIC_CANVAS)};
    my $box_impl = qr/$ENV{MESSAGE_BOX_IMPL}/;
    local $/ = "\0";
    my @files = <STDIN>;
    chomp @files;
    for my $file (@files) {
        open(my $fh, "<", $file) or do { print "$file: cannot be read\n"; next };
        my $text = do { local $/; <$fh> };
        close $fh;
        # Comments, literals and preprocessor lines become blanks (the line
        # breaks stay), so that only code is matched.
        $text =~ s/(?<=[0-9A-Fa-f])\x27(?=[0-9A-Fa-f])/_/g; # digit separators
        $text =~ s{//[^\n]*|/\*.*?\*/|R"([^(\s"]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\x27(?:\\.|[^\x27\\\n])*\x27}
                  {my $m = $&; $m =~ s/[^\n]/ /g; $m}gse;
        my $code = $text;
        $code =~ s{^([ \t]*#(?:[^\n]*\\\n)*[^\n]*)}{my $m = $1; $m =~ s/[^\n]/ /g; $m}gme;
        my @lines = split /\n/, $text, -1;
        my $lib = library_of($file);

        if ($file ne $ENV{KINDS_HEADER}) {
            for my $i (0 .. $#lines) {
                next unless $lines[$i] =~ /($kind_re)/;
                my ($name) = $lines[$i] =~ /\b(k[A-Za-z0-9_]*Kind[A-Za-z0-9_]*)\s*[=({]/;
                print "$file:", $i + 1, ": kind constant $name outside $ENV{KINDS_HEADER}\n";
            }
        }

        if (defined $lib && $calc{$lib} && $file !~ m{(^|/)gui/} && $file !~ $box_impl) {
            for my $i (0 .. $#lines) {
                next unless $lines[$i] =~ /($box_re)/;
                my $call = $1;
                $call =~ s/\s*\($//;
                print "$file:", $i + 1, ": message box in the calculation library $lib: $call\n";
            }
        }

        if ($file !~ m{^core/} && !$canvas_allowed{$file}) {
            # Braces that open a function body (or any block inside one).
            my @stack;    # 1 for a function body or a block in it
            my $in_function = 0;
            my $last = 0;
            while ($code =~ /(\{|\}|;|$canvas_re)/g) {
                my $token = $1;
                my $head = substr($code, $last, $-[0] - $last);
                if ($token eq "{") {
                    my $body = $in_function
                        || !($head =~ /\b(?:namespace|class|struct|union|enum|extern)\b/
                             || $head =~ /=\s*$/ || ($head =~ /\S/ && $head !~ /\)/));
                    push @stack, $body ? 1 : 0;
                    $in_function++ if $body;
                    $last = $+[0];
                } elsif ($token eq "}") {
                    my $body = pop @stack;
                    $in_function-- if $body;
                    $last = $+[0];
                } elsif ($token eq ";") {
                    $last = $+[0];
                } elsif ($in_function) {
                    my $line = 1 + (substr($code, 0, $-[0]) =~ tr/\n//);
                    (my $decl = $lines[$line - 1]) =~ s/^\s+|\s+$//g;
                    print "$file:$line: function-static canvas outside core/: $decl\n";
                }
            }
        }
    }
' <"$work/files" >>"$failures"

# ---- layering -----------------------------------------------------------------

if [[ -z $BUILD_DIR ]]; then
    echo "check-rules: layering not checked: no build (pass --build BUILD_DIR)" >&2
elif ! command -v ninja >/dev/null; then
    echo "$BUILD_DIR: layering not checked: ninja is not installed" >>"$failures"
elif ! ninja -C "$BUILD_DIR" -t deps >"$work/deps" 2>"$work/deps.err"; then
    echo "$BUILD_DIR: layering not checked: ninja -t deps failed: $(head -n 2 "$work/deps.err" | tr '\n' ' ')" >>"$failures"
else
    perl -e "$PERL_LIBS"'
        my ($root, $build) = @ENV{qw(ROOT BUILD_DIR)};
        my $widgets = qr{/(?:$ENV{WIDGET_MODULES})/};
        my $unchecked = qr/$ENV{UNCHECKED_TARGETS}/;
        my (%target_lib, %folder_any);
        for (split /\n/, $ENV{TARGETS_LIST}) {
            my ($lib, $targets) = split /=/, $_, 2;
            for my $t (split " ", $targets) {
                if ($t eq "*") { $folder_any{$lib} = 1 } else { $target_lib{$t} = $lib }
            }
        }
        sub canonical {
            my ($p) = @_;
            $p = "$build/$p" unless $p =~ m{^/};
            my @parts;
            for (split m{/}, $p) {
                next if $_ eq "" || $_ eq ".";
                if ($_ eq "..") { pop @parts } else { push @parts, $_ }
            }
            return "/" . join("/", @parts);
        }
        # A path relative to ROOT, undef for files outside it or in the build.
        sub in_tree {
            my ($p) = @_;
            return undef if index($p, "$build/") == 0 || index($p, "$root/") != 0;
            return substr($p, length($root) + 1);
        }
        my ($lib, $source);
        my $units = 0;
        my %line;    # unit and library (or Qt module) reached -> its first header
        while (my $entry = <STDIN>) {
            chomp $entry;
            if ($entry =~ /^(\S.*?): #deps/) {
                my $object = $1;
                ($lib, $source) = (undef, "");
                my ($folder, $target) = $object =~ m{^(?:(.*)/)?CMakeFiles/([^/]+)\.dir/};
                next unless defined $target && $target !~ $unchecked;
                $lib = $target_lib{$target};
                if (!defined $lib && defined $folder) {
                    my $l = library_of("$folder/");
                    $lib = $l if defined $l && $folder_any{$l};
                }
                next;
            }
            next unless defined $lib && $entry =~ /^\s+(\S.*)$/;
            my $path = canonical($1);
            if ($source eq "") {
                # The first dependency is the unit itself; generated units are not checked.
                $source = in_tree($path);
                if (defined $source) { $units++ } else { $lib = undef }
                next;
            }
            my $rel = in_tree($path);
            if (defined $rel) {
                my $dep = library_of($rel);
                next unless defined $dep;
                if ($rank{$dep} > $rank{$lib}) {
                    $line{"$lib\0$source\0$dep"} //= "$source: depends on $rel of the higher library $dep";
                } elsif ($area_free{$lib} && $area{$dep}) {
                    $line{"$lib\0$source\0$dep"} //= "$source: $lib knows no area but depends on $rel of $dep";
                }
            } elsif ($calc{$lib} && $path =~ $widgets) {
                my ($module, $header) = $path =~ m{/($ENV{WIDGET_MODULES})/(.*)$};
                $line{"$lib\0$source\0$module"} //=
                    "$source: calculation library $lib depends on the $module header $module/$header";
            }
        }
        print "$_\n" for values %line;
        print "$build: no unit of the build compiles a file of $root (build it first)\n" unless $units;
    ' <"$work/deps" >>"$failures"
fi

# ---- Result -------------------------------------------------------------------

if [[ -s $failures ]]; then
    # By file, then by line number.
    sort -u "$failures" | sort -s -t: -k1,1 -k2,2n
    echo "check-rules: $(sort -u "$failures" | wc -l) violation(s)" >&2
    exit 1
fi
echo "check-rules: all rules kept"
