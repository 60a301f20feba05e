#!/bin/bash
# Copies a UTF-8 text file for Windows: a byte-order mark first, CR LF line ends.
# Usage: windows-text.sh SOURCE TARGET
set -euo pipefail
{ printf '\xef\xbb\xbf'; sed 's/\r$//; s/$/\r/' "$1"; } >"$2"
