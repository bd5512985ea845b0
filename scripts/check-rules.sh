#!/usr/bin/env bash
# The code rules that CI keeps (docs/ARCHITECTURE.md, "The order is checked").
# Prints one line per violation ("file: what") and fails when there is any.
#
#   format    every .cpp/.h is formatted with the repository's .clang-format
#   kinds     object-kind constants (k...Kind... defined with a number) are
#             named in core/records/ObjectKinds.h only
#   messages  no message box in a calculation library (gui/ folders aside)
#   canvas    no function-static canvas (TCanvas, QImage, QPainter) outside core/
#   replace   a function that takes an object out of the page store and puts
#             objects in after it keeps the page (TPageStoreRollback) before
#             it takes the object out, so that a failure between the two
#             loses nothing (the page store's own files aside)
#   linetext  outside core/records (and the tests), no line's lineStr is
#             copied into another line without its pageName (CopyLineText
#             copies both), and no code joins lineStr and pageName itself
#             (WholeLineText gives the whole property text in its order),
#             except in the files listed in scripts/check-rules-linetext-allow.txt
#   areas     the shell and the editor's GUI half name no area's entries:
#             its help section, its ribbon groups or a registry of its
#             drawing forms (each area registers those when it is installed),
#             nor any other identifier that names an area in code, except
#             those listed in scripts/check-rules-areas-allow.txt
#   layering  no unit depends on a header of a library higher in the order, no
#             unit of the shell or the editor's GUI half on an area library,
#             and no unit of a calculation library on a header of Qt's widget,
#             chart or printing modules; read from the build's dependency data
#             (ninja -t deps), so transitive and "../" includes count
#   links     each library links exactly the libraries whose headers its own
#             files include: a link that no include of it uses fails, and so
#             does an include of a library it does not link. An include counts
#             for the library whose file (a unit or a header of its own) names
#             it; the headers it includes in turn are the included library's.
#             Read from the build: its link lines (cmake --graphviz), its
#             include paths (ninja -t compdb) and the files each unit opened
#             (ninja -t deps)
#
#   scripts/check-rules.sh [--build BUILD_DIR] [ROOT]
#
# ROOT is the source tree (default: this one). Its tracked .cpp/.h files are
# checked, every .cpp/.h when ROOT is not a git checkout. BUILD_DIR is a Ninja
# build of ROOT (default: ROOT/build when it has one); without a build the
# layering and links rules are skipped with a note. The links rule configures
# BUILD_DIR again to read its link lines.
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
# An area's entries named in code: the help sections, ribbon groups and
# drawing-form registries of the areas (and the enum of them that was).
AREA_ENTRY='\b(?:THelpArea|T?AreaDrawingForms|k(?:Route|Survey|Structure|Bridge|Tempworks|Railway|Plugins)Help|(?:Route|Survey|Structure|Bridge|Tempworks|Railway)Groups)\b'
# An identifier that names an area (its name in any case within the word).
AREA_WORD='(?i:route|survey|railway|bridge|structure|tempworks)'
# Identifiers that may still name an area in the area-free libraries: one a
# line in this file of the checked tree ("#" starts a comment).
AREA_ALLOW_FILE=scripts/check-rules-areas-allow.txt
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
# Files that may copy lineStr alone or join it to pageName themselves: one
# path per line in this file of the checked tree ("#" starts a comment).
LINETEXT_ALLOW_FILE=scripts/check-rules-linetext-allow.txt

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
        sed -n '2,30p' "$0"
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
export AREA_ENTRY KINDS_HEADER KIND_CONSTANT MESSAGE_BOX MESSAGE_BOX_IMPL STATIC_CANVAS
export UNCHECKED_TARGETS WIDGET_MODULES ROOT BUILD_DIR
export AREA_FREE_LIST="${AREA_FREE_LIBS[*]}" AREA_LIST="${AREA_LIBS[*]}"
export TARGETS_LIST
TARGETS_LIST=$(for lib in "${LIBS[@]}"; do
    printf '%s=%s\n' "$lib" "${LIB_TARGETS[$lib]:-tarvola_${lib//\//_}}"
done)
CANVAS_ALLOW=
[[ -f $CANVAS_ALLOW_FILE ]] && CANVAS_ALLOW=$(sed -e 's/#.*//' -e 's/[[:space:]]*$//' "$CANVAS_ALLOW_FILE" | grep -v '^$')
export CANVAS_ALLOW
AREA_ALLOW=
[[ -f $AREA_ALLOW_FILE ]] && AREA_ALLOW=$(sed -e 's/#.*//' -e 's/[[:space:]]*$//' "$AREA_ALLOW_FILE" | grep -v '^$')
export AREA_ALLOW AREA_WORD
LINETEXT_ALLOW=
[[ -f $LINETEXT_ALLOW_FILE ]] && LINETEXT_ALLOW=$(sed -e 's/#.*//' -e 's/[[:space:]]*$//' "$LINETEXT_ALLOW_FILE" | grep -v '^$')
export LINETEXT_ALLOW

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
# A line that cannot be written ends the check, so that a full disk never
# passes for a clean tree.
report() {
    printf '%s\n' "$1" >>"$failures" || exit 2
}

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

# ---- kinds, messages, canvas, areas ------------------------------------------

perl -e "$PERL_LIBS"'
    my %canvas_allowed = map { $_ => 1 } split /\n/, $ENV{CANVAS_ALLOW};
    my ($kind_re, $box_re, $canvas_re) = map { qr/$_/ } @ENV{qw(KIND_CONSTANT MESSAGE_BOX STATIC_CANVAS)};
    my $box_impl = qr/$ENV{MESSAGE_BOX_IMPL}/;
    my $area_re = qr/^$ENV{AREA_ENTRY}$/;
    my $area_word = qr/$ENV{AREA_WORD}/;
    my %area_allowed = map { $_ => 1 } split /\n/, $ENV{AREA_ALLOW};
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

        if (defined $lib && $area_free{$lib}) {
            my @code_lines = split /\n/, $code, -1;
            for my $i (0 .. $#code_lines) {
                while ($code_lines[$i] =~ /\b([A-Za-z_]\w*)/g) {
                    my $name = $1;
                    if ($name =~ $area_re) {
                        print "$file:", $i + 1, ": the area-free library $lib names an area\x27s entry: $name\n";
                    } elsif ($name =~ $area_word && !$area_allowed{$name}) {
                        print "$file:", $i + 1, ": the area-free library $lib names an area: $name\n";
                    }
                }
            }
        }

        if ($file =~ /\.cpp$/ && $file !~ m{^(?:geometry/pagestore|tests|bench|fuzz)/}) {
            # The outermost blocks that are function bodies.
            my (@stack, @bodies);
            my $last = 0;
            while ($code =~ /(\{|\}|;)/g) {
                my ($token, $from, $to) = ($1, $-[0], $+[0]);
                my $head = substr($code, $last, $from - $last);
                if ($token eq "{") {
                    my $in = grep { $_ } @stack;
                    my $body = $in
                        || !($head =~ /\b(?:namespace|class|struct|union|enum|extern)\b/
                             || $head =~ /=\s*$/ || ($head =~ /\S/ && $head !~ /\)/));
                    push @stack, $body ? ($in ? 2 : [$to]) : 0;
                } elsif ($token eq "}") {
                    my $open = pop @stack;
                    push @bodies, [$open->[0], $from] if ref $open;
                }
                $last = $to;
            }
            for my $b (@bodies) {
                my $body = substr($code, $b->[0], $b->[1] - $b->[0]);
                next unless $body =~ /\b(?:DeleteMylinesOlinesOfLine|DeleteOlinesSetFromMylines|RemoveOlinesSetFromMylines|RemoveOlinesFromMylines)\s*\(/g;
                my $at = $-[0];
                next unless substr($body, $at) =~ /\b(?:Append|Add)\w*ToMylines\s*\(/;
                next if substr($body, 0, $at) =~ /\bTPageStoreRollback\b/;
                my $line = 1 + (substr($code, 0, $b->[0] + $at) =~ tr/\n//);
                print "$file:$line: an object is taken out of the page and others put in without a TPageStoreRollback before it\n";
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

# ---- linetext -----------------------------------------------------------------

perl -e '
    my %allowed = map { $_ => 1 } split /\n/, $ENV{LINETEXT_ALLOW};
    local $/ = "\0";
    my @files = <STDIN>;
    chomp @files;
    # A line: a name, maybe indexed, a member or a call ("o[1]", "l", "s.chain[1]").
    my $ref = qr/[A-Za-z_][\w.\[\]()>-]*?/;
    for my $file (@files) {
        next if $file =~ m{^(?:core/records|tests|bench|fuzz)/} || $allowed{$file};
        open(my $fh, "<", $file) or do { print "$file: cannot be read\n"; next };
        my $text = do { local $/; <$fh> };
        close $fh;
        # Comments and literals become blanks (the line breaks stay).
        $text =~ s{//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"}{my $m = $&; $m =~ s/[^\n]/ /g; $m}gse;
        while ($text =~ /\b($ref)\.lineStr\s*=\s*($ref)\.lineStr\s*;/g) {
            my ($to, $from, $at, $end) = ($1, $2, $-[0], $+[0]);
            # Copied with its pageName next to it (before or after) is whole.
            my $from_at = $at > 200 ? $at - 200 : 0;
            my $near = substr($text, $from_at, $at - $from_at) . substr($text, $end, 200);
            next if $near =~ /(?<![\w.])\Q$to\E\.pageName\s*=\s*\Q$from\E\.pageName\s*;/;
            my $line = 1 + (substr($text, 0, $at) =~ tr/\n//);
            print "$file:$line: copies the lineStr of a line alone (CopyLineText takes its pageName): $to.lineStr = $from.lineStr\n";
        }
        while ($text =~ /\b$ref\.lineStr(?:\.left\([^()]*\))?\s*\+\s*$ref\.pageName\b/g) {
            my $line = 1 + (substr($text, 0, $-[0]) =~ tr/\n//);
            print "$file:$line: joins lineStr and pageName itself (WholeLineText gives the whole text)\n";
        }
    }
' <"$work/files" >>"$failures"

# ---- layering, links ------------------------------------------------------------

# Shared by the Perl parts that read the build: its paths and the library of
# each of its targets.
read -r -d '' PERL_BUILD <<'EOF'
our ($root, $build) = @ENV{qw(ROOT BUILD_DIR)};
our $unchecked = qr/$ENV{UNCHECKED_TARGETS}/;
our (%target_lib, %folder_any);
for (split /\n/, $ENV{TARGETS_LIST}) {
    my ($lib, $targets) = split /=/, $_, 2;
    for my $t (split " ", $targets) {
        if ($t eq "*") { $folder_any{$lib} = 1 } else { $target_lib{$t} = $lib }
    }
}
# An absolute path without "." and ".." parts; a relative one is taken from
# $base (default: the build).
sub canonical {
    my ($p, $base) = @_;
    $p = ($base // $build) . "/$p" unless $p =~ m{^/};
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
# The target of an object file ("<folder>/CMakeFiles/<target>.dir/...") and
# the folder it is defined in.
sub object_target {
    my ($object) = @_;
    my ($folder, $target) = $object =~ m{^(?:(.*)/)?CMakeFiles/([^/]+)\.dir/};
    return ($target, $folder // "");
}
# The library of a checked target defined in the folder; undef for others.
sub target_library {
    my ($target, $folder) = @_;
    return undef if !defined $target || $target =~ $unchecked;
    return $target_lib{$target} if defined $target_lib{$target};
    my $l = library_of("$folder/");
    return defined $l && $folder_any{$l} ? $l : undef;
}
EOF
export PERL_BUILD

if [[ -z $BUILD_DIR ]]; then
    echo "check-rules: layering and links not checked: no build (pass --build BUILD_DIR)" >&2
elif ! command -v ninja >/dev/null; then
    echo "$BUILD_DIR: layering and links not checked: ninja is not installed" >>"$failures"
elif ! ninja -C "$BUILD_DIR" -t deps >"$work/deps" 2>"$work/deps.err"; then
    echo "$BUILD_DIR: layering and links not checked: ninja -t deps failed: $(head -n 2 "$work/deps.err" | tr '\n' ' ')" >>"$failures"
else
    perl -e "$PERL_LIBS$PERL_BUILD"'
        my $widgets = qr{/(?:$ENV{WIDGET_MODULES})/};
        my ($lib, $source);
        my $units = 0;
        my %line;    # unit and library (or Qt module) reached -> its first header
        while (my $entry = <STDIN>) {
            chomp $entry;
            if ($entry =~ /^(\S.*?): #deps/) {
                ($lib, $source) = (target_library(object_target($1)), "");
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

    # links: the build's own link lines (cmake --graphviz, which configures
    # the build again) against the includes of each library's units, found
    # with the compile commands' include paths (ninja -t compdb). The graph
    # draws an add_dependencies between two targets as it draws a link; no
    # library of the tree has one on another.
    mkdir "$work/graph" || exit 2
    if ! cmake --graphviz="$work/graph/links.dot" "$BUILD_DIR" >"$work/graph.log" 2>&1; then
        report "$BUILD_DIR: links not checked: cmake --graphviz failed: $( (grep -m 2 -i error "$work/graph.log" || tail -n 2 "$work/graph.log") | tr '\n' ' ')"
    elif ! ninja -C "$BUILD_DIR" -t compdb >"$work/compdb" 2>"$work/compdb.err"; then
        report "$BUILD_DIR: links not checked: ninja -t compdb failed: $(head -n 2 "$work/compdb.err" | tr '\n' ' ')"
    else
        perl -MJSON::PP -MText::ParseWords=shellwords -e "$PERL_LIBS$PERL_BUILD"'
            my ($deps_file, $compdb_file, $graph_file) = @ARGV;

            # A library whose targets may lie anywhere in its folder (plugins/)
            # counts as one library a subfolder here, as its folders link one
            # another (the plug-ins link plugins/common).
            sub package_of {
                my ($rel) = @_;
                my $lib = library_of($rel);
                return $lib unless defined $lib && $folder_any{$lib};
                return substr($rel, length($lib)) =~ m{^/([^/]+)/} ? "$lib/$1" : $lib;
            }

            # The units of each checked target, with the files each depends on.
            my (%folder_of, %units);
            open(my $deps_fh, "<", $deps_file) or die "$deps_file: $!";
            my $unit;
            while (my $entry = <$deps_fh>) {
                chomp $entry;
                if ($entry =~ /^(\S.*?): #deps/) {
                    my $object = $1;
                    my ($target, $folder) = object_target($object);
                    $unit = undef;
                    next unless defined $target;
                    $folder_of{$target} //= $folder;
                    next unless defined target_library($target, $folder);
                    $unit = {object => $object, source => undef, deps => {}};
                    push @{ $units{$target} }, $unit;
                    next;
                }
                next unless defined $unit && $entry =~ /^\s+(\S.*)$/;
                my $path = canonical($1);
                $unit->{source} //= $path;
                $unit->{deps}{$path} = 1;
            }
            close $deps_fh;
            my %package_of_target;
            sub target_package {
                my ($t) = @_;
                return $package_of_target{$t} if exists $package_of_target{$t};
                my $folder = $folder_of{$t} // "";
                my $lib = target_library($t, $folder);
                $lib = package_of("$folder/") if defined $lib && !defined $target_lib{$t};
                return $package_of_target{$t} = $lib;
            }

            # The search path of each object: for "…" includes (after the folder
            # of the including file) and for <…> includes, in the order the
            # compiler searches them.
            my (%search, %interned);
            {
                open(my $fh, "<", $compdb_file) or die "$compdb_file: $!";
                my $commands = JSON::PP->new->decode(do { local $/; <$fh> });
                for my $c (@$commands) {
                    next unless ($c->{output} // "") =~ /\.o$/;
                    my %dirs = map { $_ => [] } qw(iquote I isystem idirafter);
                    my @words = shellwords($c->{command} // "");
                    for (my $i = 0; $i < @words; $i++) {
                        next unless $words[$i] =~ /^-(iquote|I|isystem|idirafter)(.*)$/;
                        my ($kind, $dir) = ($1, $2);
                        $dir = $words[++$i] // "" if $dir eq "";
                        push @{ $dirs{$kind} }, canonical($dir, $c->{directory});
                    }
                    my @angle = map { @{ $dirs{$_} } } qw(I isystem idirafter);
                    my @quote = (@{ $dirs{iquote} }, @angle);
                    # One search path for the objects that share it, so resolving is done once.
                    $search{ $c->{output} } = $interned{ join("\0", @quote, "", @angle) } //= [\@quote, \@angle];
                }
            }

            # The includes a file names: [angle?, name] in their order; comments
            # become blanks (their line breaks stay), literals stay.
            my %includes_of;
            sub includes_of {
                my ($file) = @_;
                return $includes_of{$file} //= do {
                    my @found;
                    if (open(my $fh, "<", $file)) {
                        my $text = do { local $/; <$fh> };
                        close $fh;
                        $text =~ s{(R"([^(\s"]*)\(.*?\)\2"|"(?:\\.|[^"\\\n])*"|\x27(?:\\.|[^\x27\\\n])*\x27)|//[^\n]*|/\*.*?\*/}
                                  {defined $1 ? $1 : do { (my $m = $&) =~ tr/\n//cd; length $m ? $m : " " }}gse;
                        while ($text =~ /^[ \t]*#[ \t]*include[ \t]*(?:"([^"\n]+)"|<([^>\n]+)>)/mg) {
                            push @found, defined $1 ? [0, $1] : [1, $2];
                        }
                    }
                    \@found;
                };
            }

            # The file an include names: the first candidate that exists, as
            # the compiler finds it.
            my (%exists, %resolved);
            sub resolve {
                my ($file, $angle, $name, $search) = @_;
                (my $folder = $file) =~ s{/[^/]*$}{};
                my $key = join("\0", $search, $angle ? "" : $folder, $name);
                return $resolved{$key} if exists $resolved{$key};
                my @dirs = $name =~ m{^/} ? ("") : $angle ? @{ $search->[1] } : ($folder, @{ $search->[0] });
                for my $dir (@dirs) {
                    my $path = canonical("$dir/$name");
                    return $resolved{$key} = $path if $exists{$path} //= -f $path;
                }
                return $resolved{$key} = undef;
            }

            # What each target includes: the first header of another library on
            # every include chain from one of its units (its own files and the
            # generated ones of its build are passed through).
            my (%uses, %first);
            my $no_search = [[], []];
            for my $target (sort keys %units) {
                my $own = target_package($target);
                for my $unit (@{ $units{$target} }) {
                    my $search = $search{ $unit->{object} } // $no_search;
                    my $deps = $unit->{deps};
                    my @queue = ($unit->{source});
                    my %seen = ($unit->{source} => 1);
                    while (defined(my $file = shift @queue)) {
                        for my $include (@{ includes_of($file) }) {
                            my $path = resolve($file, @$include, $search);
                            # Not opened by the compiler: left out by the preprocessor.
                            next unless defined $path && $deps->{$path};
                            my $rel = in_tree($path);
                            if (defined $rel) {
                                my $package = package_of($rel);
                                if (defined $package && $package ne $own) {
                                    $uses{$target}{$package} = 1;
                                    my $from = in_tree($file) // $file;
                                    $first{"$target\0$from\0$package"} //= [$from, $rel, $package];
                                    next;
                                }
                            } elsif (index($path, "$build/") != 0) {
                                next;    # a header outside the tree (Qt, the system)
                            }
                            push @queue, $path unless $seen{$path}++;
                        }
                    }
                }
            }

            # The link lines: every edge of the graph from a checked target to a
            # target of another library; links within a library are followed.
            my (%label, @edges, %links, %within);
            open(my $graph_fh, "<", $graph_file) or die "$graph_file: $!";
            while (<$graph_fh>) {
                if (/^\s*"(node\d+)" \[ label = "((?:[^"\\]|\\.)*)"/) {
                    $label{$1} = $2;
                } elsif (/^\s*"(node\d+)" -> "(node\d+)"/) {
                    push @edges, [$1, $2];
                }
            }
            close $graph_fh;
            for my $edge (@edges) {
                my ($from, $to) = map { $label{$_} // "" } @$edge;
                my ($from_package, $to_package) = (target_package($from), target_package($to));
                next unless defined $from_package && defined $to_package;
                if ($from_package eq $to_package) {
                    push @{ $within{$from} }, $to;
                } else {
                    $links{$from}{$to} = $to_package;
                }
            }
            my %linked;
            sub linked {
                my ($target) = @_;
                return $linked{$target} //= do {
                    my (%packages, %seen);
                    my @queue = ($target);
                    while (defined(my $t = shift @queue)) {
                        next if $seen{$t}++;
                        $packages{$_} = 1 for values %{ $links{$t} // {} };
                        push @queue, @{ $within{$t} // [] };
                    }
                    \%packages;
                };
            }

            for my $target (sort keys %units) {
                my $lists = ($folder_of{$target} eq "" ? "" : "$folder_of{$target}/") . "CMakeLists.txt";
                for my $to (sort keys %{ $links{$target} // {} }) {
                    my $package = $links{$target}{$to};
                    print "$lists: $target links $to, but none of its files includes a header of $package\n"
                        unless $uses{$target}{$package};
                }
            }
            for my $key (sort keys %first) {
                my ($target) = split /\0/, $key;
                my ($from, $rel, $package) = @{ $first{$key} };
                print "$from: includes $rel of $package, which $target does not link\n"
                    unless linked($target)->{$package};
            }
            close(STDOUT) or die "check-rules: the links rule cannot write its lines: $!\n";
        ' "$work/deps" "$work/compdb" "$work/graph/links.dot" >>"$failures" || exit 2
    fi
fi

# ---- Result -------------------------------------------------------------------

if [[ -s $failures ]]; then
    # By file, then by line number.
    sort -u "$failures" | sort -s -t: -k1,1 -k2,2n
    echo "check-rules: $(sort -u "$failures" | wc -l) violation(s)" >&2
    exit 1
fi
echo "check-rules: all rules kept"
