#include "platform/movie/movie.h"

#include <utility>

namespace quelt::movie {

const Value& MovieRuntime::get(const std::string& name) const {
  static const Value undefined;
  auto it = vars_.find(name);
  return it == vars_.end() ? undefined : it->second;
}

void MovieRuntime::set(const std::string& name, Value value) {
  if (value.is_undefined()) vars_.erase(name);
  else vars_[name] = std::move(value);
}

void MovieRuntime::fscommand(std::string name, std::string arg) {
  outbox_.push_back({std::move(name), std::move(arg)});
}

MovieControl::MovieControl(std::unique_ptr<RandomSource> random, std::string version)
    : random_(std::move(random)), rt_(std::move(version), *random_) {}

void MovieControl::LoadMovie(std::unique_ptr<Movie> movie) { movie_ = std::move(movie); }

void MovieControl::SetVariable(const std::string& name, const std::string& value) {
  rt_.set(name, Value(value));
}

std::vector<Command> MovieControl::advance(const Input& input) {
  rt_.input_ = input;
  rt_.scene_.clear();
  if (movie_) movie_->tick(rt_);
  ++rt_.frame_;
  return std::exchange(rt_.outbox_, {});
}

}  // namespace quelt::movie
