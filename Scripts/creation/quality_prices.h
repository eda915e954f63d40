#pragma once
// The karma stage's prices are the app's karma rules, which the ledger charges too: they live
// with the shared rules.
#include "Scripts/rules/quality_prices.h"
