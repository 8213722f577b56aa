#pragma once
// Where the channel's replies go: root variables of the movie, written at once.

#include <string>

namespace quelt::channel {

class ReplyWriter {
 public:
  virtual ~ReplyWriter() = default;
  virtual void SetVariable(const std::string& name, const std::string& value) = 0;
};

}  // namespace quelt::channel
