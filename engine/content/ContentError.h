// The one error that broken content raises. It names the file, the JSON pointer inside it and
// what the reader expected there, so that a content author can fix the file without a debugger;
// the app turns it into exit code 2.
#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Content {

class ContentError : public std::runtime_error {
 public:
  // what() reads "FILE: at PATH: expected EXPECTED" (the "at PATH" part is left out when the
  // fault concerns the whole file).
  ContentError(std::string file, std::string path, std::string expected);

  const std::string& File() const { return _file; }
  const std::string& Path() const { return _path; }  // a JSON pointer such as /components/2/fields/_speed
  const std::string& Expected() const { return _expected; }

 private:
  std::string _file;
  std::string _path;
  std::string _expected;
};

}  // namespace Engine::Content
