#pragma once
// Diagnostic lines: plain lines on the standard output, each written whole and flushed at once (the engine
// may hand them to a collector instead, as the content check does).

// Writes one line from a printf format; a line break at the end of the text is dropped.
void hxReport(const char* format, ...) __attribute__((format(printf, 1, 2)));
