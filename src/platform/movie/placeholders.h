#pragma once
// Names and numbers within the words. A text carries a placeholder where each goes: "%s" for a
// text, "%d" for a number, taken in order, or "%1$s", "%2$d" by their place among the arguments
// when a language must put them in another order; "%%" is a percent sign. A Russian text and its
// translations name the same arguments, so a name or a number keeps its place in every language.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace quelt::movie {

// The text with each placeholder replaced by its argument. A placeholder past the arguments comes
// out empty; a "%" that starts no placeholder stays as it is.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args);
// The same with one argument, a number.
std::string fill(std::string_view pattern, long number);

// How the text takes its arguments, from the first: 's' or 'd' for each, '-' for one it leaves
// out (empty when it takes none). Nothing when its placeholders contradict each other: an
// argument taken as a text in one place and as a number in another, or numbered and unnumbered
// placeholders mixed.
std::optional<std::string> placeholders(std::string_view pattern);

}  // namespace quelt::movie
