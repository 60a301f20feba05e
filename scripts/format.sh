#!/bin/bash
# Formats every tracked C++ file with .clang-format (clang-format 14, package clang-format-14).
cd "$(dirname "${BASH_SOURCE[0]}")/.." && git ls-files -z '*.cpp' '*.h' '*.hpp' | xargs -0 clang-format-14 -i --style=file
