// The batch mode: runs a document without a window, as a window would run it, and writes the
// results. Returns the process exit status (0 success, 1 a file could not be read or written,
// 2 a usage error); messages go to `err`, the usage text of --help to `out`.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
