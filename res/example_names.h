// The names the help menu gives the example documents, by file name.
#pragma once

namespace res {

// The name of the example document with this file name ("figure_eight.Kvi"), or nullptr for a file
// the table does not know.
const char* ExampleName(const char* fileName);
// The file name of the index-th example of the table (from 0), or nullptr past its end.
const char* ExampleFileName(int index);

} // namespace res
