#!/bin/bash
# The license of the Debian package's copyright file as a text for Windows
# (a byte-order mark, CR LF line ends): the product, the copyright line and
# the license's own words.
# Usage: license-text.sh COPYRIGHT TARGET
set -euo pipefail
{
  printf '\xef\xbb\xbfVelmora\r\n'
  sed -n 's/^Copyright: \(.*\)$/© \1/p' "$1" | head -n1 | sed 's/$/\r/'
  printf '\r\n'
  sed -n '/^License: /,/^$/{/^ /{s/^ //;s/$/\r/;p}}' "$1"
} >"$2"
