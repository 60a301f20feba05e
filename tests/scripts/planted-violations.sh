#!/bin/bash
# The layering and format checks that CI runs: each passes on a small clean
# tree and fails once a violation is planted in it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

expect() {
  local want="$1" what="$2"
  shift 2
  if "$@" >"$work/out" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what: expected $want, got $got" >&2
    cat "$work/out" >&2
    exit 1
  fi
  echo "ok: $what ($got)"
}

# The last check's output names the rule that was broken.
said() {
  if ! grep -qF "$1" "$work/out"; then
    echo "FAIL: the output does not say \"$1\"" >&2
    cat "$work/out" >&2
    exit 1
  fi
}

# Layering: a lower module may not include from a module above it.
tree="$work/layers"
mkdir -p "$tree/conversion" "$tree/shell"
printf '#pragma once\n' >"$tree/shell/Window.h"
printf '#include "conversion/Words.h"\n' >"$tree/shell/Window.cpp"
printf '#pragma once\n' >"$tree/conversion/Words.h"
expect pass "layering of a clean tree" bash "$root/scripts/check-layering.sh" "$tree"
printf '#include "shell/Window.h"\n' >"$tree/conversion/Words.cpp"
expect fail "layering with the conversion including the shell" bash "$root/scripts/check-layering.sh" "$tree"
rm "$tree/conversion/Words.cpp"
printf '#include "../shell/Window.h"\n' >"$tree/conversion/Climbs.cpp"
expect fail "layering with an include that climbs out of its folder" bash "$root/scripts/check-layering.sh" "$tree"
rm "$tree/conversion/Climbs.cpp"
# The office links' backends may include the delivery's link interfaces, and
# nothing else of the delivery.
mkdir -p "$tree/delivery/office" "$tree/platform/office/libreoffice" "$tree/platform/clipboard"
printf '#pragma once
' >"$tree/delivery/WordProcessor.h"
printf '#pragma once
' >"$tree/delivery/office/WordDelivery.h"
printf '#include "delivery/WordProcessor.h"
' >"$tree/platform/office/libreoffice/WriterLink.h"
expect pass "layering with an office link implementing the delivery's interface" \
  bash "$root/scripts/check-layering.sh" "$tree"
printf '#include "delivery/office/WordDelivery.h"
' >"$tree/platform/office/libreoffice/Rules.cpp"
expect fail "layering with an office link including the delivery's rules" bash "$root/scripts/check-layering.sh" "$tree"
rm "$tree/platform/office/libreoffice/Rules.cpp"
printf '#include "delivery/WordProcessor.h"
' >"$tree/platform/clipboard/Word.cpp"
expect fail "layering with another platform folder including the delivery's interface" \
  bash "$root/scripts/check-layering.sh" "$tree"

# The rooms below the delivery: the texts need nothing, the conversion only
# the runtime, and the delivery reaches no backend.
tree="$work/rooms"
mkdir -p "$tree/texts" "$tree/conversion" "$tree/settings" "$tree/delivery" "$tree/shell" "$tree/office-extension" \
  "$tree/platform/runtime" "$tree/platform/window_services/x11" "$tree/platform/office/com"
printf '#pragma once\n#include "texts/Words.h"\n' >"$tree/texts/Messages.h"
printf '#pragma once\n' >"$tree/texts/Words.h"
printf '#include "platform/runtime/NumberParse.h"\n#include "conversion/Conversion.h"\n' >"$tree/conversion/Conversion.cpp"
printf '#include "texts/Messages.h"\n' | tee "$tree/settings/RatePrompt.cpp" "$tree/office-extension/Command.cpp" >/dev/null
printf '#include "texts/Messages.h"\n#include "platform/window_services/WindowServices.h"\n#include "conversion/Conversion.h"\n' \
  >"$tree/delivery/WordDelivery.cpp"
printf '#include "platform/office/com/ComWordProcessor.h"\n#include "platform/window_services/x11/X11Services.h"\n' \
  >"$tree/shell/CompositionRoot.cpp"
printf '#include "delivery/WordProcessor.h"\n#include "delivery/CallOutcome.h"\n' >"$tree/platform/office/com/ComWordProcessor.h"
expect pass "rooms of a clean tree" bash "$root/scripts/check-layering.sh" "$tree"
for planted in 'texts/Planted.h:#include "platform/runtime/NumberParse.h"' 'texts/Planted.h:#include "conversion/Conversion.h"' \
  'conversion/Planted.cpp:#include "texts/Messages.h"' 'conversion/Planted.cpp:#include "platform/user_io/UserDialogs.h"' \
  'conversion/Planted.cpp:#include "platform/runtimes/Near.h"' \
  'platform/office/com/Planted.cpp:#include "delivery/WordDelivery.h"' \
  'platform/window_services/x11/Planted.cpp:#include "delivery/WordProcessor.h"'; do
  file="${planted%%:*}"
  printf '%s\n' "${planted#*:}" >"$tree/$file"
  expect fail "rooms with ${planted#*:} in ${file%/*}" bash "$root/scripts/check-layering.sh" "$tree"
  said "it may include only from"
  rm "$tree/$file"
done
for planted in platform/office/com/ComWordProcessor.h platform/office/libreoffice/WriterLink.h \
  platform/automation/AutomationObject.h platform/automation/com/ComObject.h platform/automation/libreoffice/Bridge.h \
  platform/window_services/x11/X11Services.h platform/window_services/win32/Win32Services.h \
  platform/files/posix/PosixFileOps.h platform/posix/SystemJournal.h; do
  printf '#include "%s"\n' "$planted" >"$tree/delivery/Planted.cpp"
  expect fail "rooms with the backend $planted in the delivery" bash "$root/scripts/check-layering.sh" "$tree"
  said "a backend"
done
rm "$tree/delivery/Planted.cpp"

# Toolkits: their headers only in the front-ends and the platform's backends.
tree="$work/toolkits"
mkdir -p "$tree/conversion" "$tree/shell/qt" "$tree/shell/win32" "$tree/platform/clipboard/x11" "$tree/tools" \
  "$tree/office-extension" "$tree/tests/conversion" "$tree/platform/posix" \
  "$tree/platform/office/com" "$tree/platform/office/libreoffice" "$tree/tools/build" "$tree/texts"
printf '#include <QWidget>\n#include "ui_TFMain.h"\n' >"$tree/shell/qt/TFMain.cpp"
printf '#include <windows.h>\n#include <commctrl.h>\n' >"$tree/shell/win32/TFMain.cpp"
printf '#include <X11/Xlib.h>\n' >"$tree/platform/clipboard/x11/Keeper.cpp"
printf '#include <com/sun/star/frame/XDesktop.hpp>\n#include <rtl/ref.hxx>\n' \
  >"$tree/platform/office/libreoffice/Bridge.cpp"
printf '#include <cppuhelper/factory.hxx>\n' >"$tree/office-extension/Entry.cpp"
printf '#include <QLibrary>\n' >"$tree/platform/posix/PluginLoading.cpp"
printf '#include <oleauto.h>\n' >"$tree/platform/office/com/ComWordProcessor.cpp"
printf '#include <com/sun/star/text/XText.hpp>\n' >"$tree/platform/office/libreoffice/WriterLink.cpp"
printf '#include <QSvgRenderer>\n' >"$tree/tools/build/RenderPicture.cpp"
printf '#include <QTest>\n#include <windows.h>\n' >"$tree/tests/conversion/WordsTest.cpp"
printf '#include <queue>\n#include <unistd.h>\n' >"$tree/conversion/Words.cpp"
expect pass "toolkits in the front-ends, the backends and the tests" bash "$root/scripts/check-layering.sh" "$tree"
for planted in '#include <QString>' '#include <QtCore/QString>' '#include "ui_Form.h"' '#include <Windows.h>' \
  '#include <oleauto.h>' '#include <X11/Xatom.h>' '#include <xcb/xcb.h>' '#include <com/sun/star/uno/Any.hxx>' \
  '#include <osl/mutex.hxx>' '#include <sal/types.h>'; do
  printf '%s\n' "$planted" >"$tree/conversion/Toolkit.cpp"
  expect fail "toolkits with $planted in the conversion" bash "$root/scripts/check-layering.sh" "$tree"
  said "includes toolkit header"
done
printf '#include <X11/Xlib.h>\n' >"$tree/conversion/Toolkit.cpp"
mv "$tree/conversion/Toolkit.cpp" "$tree/platform/clipboard/Toolkit.cpp"
expect fail "toolkits with Xlib in a platform folder that is no backend" bash "$root/scripts/check-layering.sh" "$tree"
said "includes toolkit header"
planted="platform/clipboard/Toolkit.cpp"
for folder in shell tools texts platform/office; do
  mv "$tree/$planted" "$tree/$folder/Toolkit.cpp"
  planted="$folder/Toolkit.cpp"
  expect fail "toolkits with Xlib in $folder, which is toolkit-free" bash "$root/scripts/check-layering.sh" "$tree"
  said "includes toolkit header"
done
rm "$tree/$planted"

# Names: one base name for one job among the program's sources.
tree="$work/names"
mkdir -p "$tree/conversion" "$tree/delivery" "$tree/shell/qt" "$tree/shell/win32" "$tree/tests/conversion"
for file in conversion/Words.h conversion/Words.cpp shell/qt/TFMain.h shell/qt/TFMain.cpp shell/win32/TFMain.h \
  shell/win32/TFMain.cpp shell/qt/TAboutBox.cpp shell/win32/TAboutBox.cpp tests/conversion/Words.cpp; do
  printf '#pragma once\n' >"$tree/$file"
done
expect pass "names of a header and its source, the two front-ends' forms and a test" \
  bash "$root/scripts/check-layering.sh" "$tree"
printf '#pragma once\n' >"$tree/delivery/Words.h"
expect fail "names with two folders' Words" bash "$root/scripts/check-layering.sh" "$tree"
said "more than one source named"
rm "$tree/delivery/Words.h"
printf '#pragma once\n' >"$tree/shell/TFMain.h"
expect fail "names with a third TFMain" bash "$root/scripts/check-layering.sh" "$tree"
said "more than one source named"
rm "$tree/shell/TFMain.h"
printf '#pragma once\n' >"$tree/shell/qt/Words.h.in"
expect fail "names with a configured header of a name already taken" bash "$root/scripts/check-layering.sh" "$tree"
said "more than one source named"

# Format: every tracked C++ file as .clang-format has it.
tree="$work/format"
mkdir -p "$tree"
cp "$root/.clang-format" "$tree/"
git -C "$tree" init -q
printf 'int main()\n{\n    return 0;\n}\n' >"$tree/main.cpp"
git -C "$tree" add .clang-format main.cpp
expect pass "format of a formatted tree" bash "$root/scripts/format.sh" --check "$tree"
printf 'int  main( ){return 0;}\n' >"$tree/main.cpp"
expect fail "format of a file written by hand" bash "$root/scripts/format.sh" --check "$tree"
