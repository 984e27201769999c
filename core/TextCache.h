// What a back end made of each distinct text (converted, measured, numbered), kept within a bound.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

// Each text is made once and then found by its UTF-8 bytes without a copy. A program that draws
// ever new texts would grow it without end: when it holds `most` texts it forgets them all at
// once, which costs nothing while the texts are few and keeps no bookkeeping per lookup.
template <class Value>
class TTextCache {
 public:
  static constexpr std::size_t kMostTexts = 4096;

  explicit TTextCache(std::size_t most = kMostTexts) : most_(most > 0 ? most : 1) {}

  // The value kept for the text, or make(text)'s, kept. When the cache is full it first forgets
  // every text and calls forgotten(), so that whoever keeps something per text can drop it too.
  template <class Make, class Forgotten>
  const Value& Get(std::string_view text, Make&& make, Forgotten&& forgotten) {
    auto known = values_.find(text);
    if (known != values_.end()) return known->second;
    if (values_.size() >= most_) {
      values_.clear();
      forgotten();
    }
    return values_.emplace(std::string(text), make(text)).first->second;
  }
  template <class Make>
  const Value& Get(std::string_view text, Make&& make) {
    return Get(text, std::forward<Make>(make), [] {});
  }

  std::size_t Size() const { return values_.size(); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };

  std::size_t most_;
  std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
};
