#!/usr/bin/env bash
# The first page of the printed sheet (the print tests' sample character as a PDF, rendered at
# 80 dpi by pdftoppm, from poppler-utils), and Print all's list of characters to tick.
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

# Print all's list of the roster to tick, on both backgrounds, one character unticked.
for background in 0 1; do
    name=$([[ $background == 0 ]] && echo white || echo black)
    data="$work/print-$name"
    mkdir -p "$data"
    printf 'Kestrel\nMara "Static" Voss\nOld Tam\nZero\n' > "$data/personajes.data"
    cat > "$work/print-$name.txt" <<SCRIPT
call cambiarFondo $background
press canvasMenuPrincipal button 4
switch Imprimir2 toggle 0 off
shot $out/print_choose_$name.png
SCRIPT
    "$app" --data-dir "$data" --script "$work/print-$name.txt"
done
