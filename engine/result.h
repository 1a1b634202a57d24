// The outcome of an operation that can fail for a reason the user is told: success, or the text
// to show. Saving, printing and the program's files answer with it.
#pragma once

#include <string>
#include <utility>

namespace qw {

class [[nodiscard]] Result {
  public:
    static Result Success() { return Result(); }
    static Result Failure(std::string text) { return Result(std::move(text)); }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    // Why it failed, in words for the user; empty after a success.
    const std::string& text() const { return text_; }

  private:
    Result() = default;
    explicit Result(std::string text) : failed_(true), text_(std::move(text)) {}

    bool failed_ = false;
    std::string text_;
};

}  // namespace qw
