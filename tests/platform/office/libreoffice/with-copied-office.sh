#!/bin/bash
# Runs a command against a copy of the installed LibreOffice that root owns
# and that the command may upgrade: the folder's launcher and programs are
# copies, the rest are links to the installation. The copy is removed
# afterwards. Root only (exit status 77, a skip, otherwise). Usage:
#   with-copied-office.sh INSTALL_DIR COPY_DIR COMMAND...
# INSTALL_DIR is the installation (the folder above program/); the command
# finds the copy's program folder in COPY_DIR/program.
set -uo pipefail
install_dir=$1 copy_dir=$2
shift 2
[ "$(id -u)" = 0 ] || { echo "only root can install a copy the way root does" >&2; exit 77; }

rm -rf "$copy_dir"
trap 'rm -rf "$copy_dir"' EXIT
trap 'exit 143' TERM INT
mkdir -m 755 "$copy_dir" "$copy_dir/program" || exit 1
for entry in "$install_dir"/*; do
  [ "$(basename "$entry")" = program ] || ln -s "$entry" "$copy_dir/"
done
for entry in "$install_dir"/program/*; do
  case "$(basename "$entry")" in
  soffice | soffice.bin | oosplash) cp -p "$entry" "$copy_dir/program/" ;;
  *) ln -s "$entry" "$copy_dir/program/" ;;
  esac
done
"$@"
