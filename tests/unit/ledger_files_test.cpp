#include "tests/unit/ledger_fixture.h"
