// SaveRetries.h - how long a save waits for a program that holds its file
// for a moment (a virus scanner, an indexer, a sync client): about a second.
#pragma once

const int kHolderAttempts = 20;
const int kHolderPauseMilliseconds = 50;
