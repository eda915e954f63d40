#pragma once

// The character the print tests put on paper: a value in every general data position, a record
// or two in every list, vehicle and matrix texts, marked boxes, rolls and a ledger. Values are
// short enough not to wrap in their columns, so a table row reads as one line of text.

#include "print/sheet_document.h"

namespace print::test_support {

PrintedCharacter sampleSheet();

} // namespace print::test_support
