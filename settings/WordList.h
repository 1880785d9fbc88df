#pragma once
// The word editor's operations on the word table (filled in with the settings window).
