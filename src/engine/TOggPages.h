#pragma once
// A check of an Ogg file's pages, for the readers of sounds and movies: the decoders skip a hole or a damaged
// page without a word and play a cut file up to the cut, so damage is found here instead.

#include <string>

namespace RT50 {

// Walks the pages of the file at a disk path: each must start where the last ended, carry a checksum that
// matches its bytes, and the last must close its stream. False with the problem ("not an Ogg Vorbis file",
// "truncated (...)", "damaged (...)") otherwise; streamKind names the file's kind ("Ogg Vorbis").
bool CheckOggPages(const std::string& diskPath, const std::string& streamKind, std::string& problem);

} // namespace RT50
