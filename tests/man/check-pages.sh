#!/bin/bash
# The manual pages render without warnings and say what the programs do at
# their edges: what a delivery closes, where the menu's Saved.dat lives, the
# end of the options and a closed pipe.
# Usage: check-pages.sh MAN-FOLDER
set -uo pipefail
folder="$(realpath "$1")"
command -v man >/dev/null || { echo "man is not installed (scripts/deps/packaging.txt)" >&2; exit 77; }
failed=0

# The page as a reader sees it, on lines too long to break or hyphenate.
render() {
  LC_ALL=C.UTF-8 MANWIDTH=2000 man --warnings -E UTF-8 -l "$folder/$1" 2>"$work/warnings" | col -bx | tr -s '[:space:]' ' '
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

check() {
  local page="$1"
  shift
  local text
  text="$(render "$page")"
  [ -s "$work/warnings" ] && { echo "$page: $(cat "$work/warnings")" >&2; failed=1; }
  for phrase in "$@"; do
    grep -qF -- "$phrase" <<<"$text" || { echo "$page does not say: $phrase" >&2; failed=1; }
  done
}

check velmora.1 \
  "после «В Word» LibreOffice закрывает свои текстовые документы" \
  "после «В Excel» - свои электронные таблицы" \
  "LibreOffice завершается" \
  "--config-dir Перед открытием окна перейти в каталог \${XDG_CONFIG_HOME:-~/.config}/velmora" \
  "предупреждение выводится в поток ошибок и в системный журнал, а код завершения равен 1"
check velmora-convert.1 \
  "-- Конец параметров" \
  "неизвестный параметр - ошибка (код 2)" \
  "без пробелов вокруг числа" \
  "программу молча завершает сигнал SIGPIPE" \
  "\${XDG_CONFIG_HOME:-~/.config}/velmora/Saved.dat"
exit "$failed"
