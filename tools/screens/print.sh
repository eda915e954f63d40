#!/usr/bin/env bash
# The first page of the printed sheet: the print tests' sample character as a PDF, rendered at
# 80 dpi (pdftoppm, from poppler-utils).
# Usage: print.sh APP OUT WORK (called by tools/make_screens.sh)
set -euo pipefail
app=$1 out=$2 work=$3
sample="$(dirname "$app")/../tests/print/print_sheet_sample"
if [[ ! -x "$sample" ]]; then
    echo "print.sh: $sample is not built (the print tests build it); skipping the printed sheet" >&2
    exit 0
fi
"$sample" "$work/print_sheet.pdf"
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/print_sheet.pdf" "$out/print_sheet_page1"
