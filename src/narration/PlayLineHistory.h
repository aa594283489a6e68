#pragma once
// The narration lines kept for the review of past plays, by (play, line).
//
// A game keeps some 1,200 lines, nearly all of them added after every line kept before. The
// texts share one block of characters and the lines are a table sorted by (play, line), so
// keeping a line costs neither a tree node nor a text of its own; a line kept again (a
// timeout's line, the play's end line, a later game's play of the same number) is replaced in
// place when it fits, and the block is packed again once replaced texts would fill more of it
// than the live ones.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gv {

class PlayLineHistory {
 public:
  using Key = std::pair<int32_t, int32_t>;  // (play, line)

  // Keeps `head` followed by `tail` as the line, in place of any text kept for it before.
  // Neither may view this history's own texts.
  void Keep(Key key, std::string_view head, std::string_view tail = {}) {
    const std::size_t size = head.size() + tail.size();
    Entry* entry = Locate(key);
    if (size <= entry->Size) {
      // The new text fits where the old one was.
      unused_ += entry->Size - size;
      const auto at = text_.begin() + entry->Offset;
      std::copy(tail.begin(), tail.end(), std::copy(head.begin(), head.end(), at));
    } else {
      unused_ += entry->Size;
      entry->Offset = static_cast<uint32_t>(text_.size());
      text_.append(head).append(tail);
    }
    entry->Size = static_cast<uint32_t>(size);
    if (unused_ > PackingSlack && unused_ > text_.size() / 2) Pack();
  }

  // The text kept for the line; empty when none was.
  std::string_view Line(Key key) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), key, KeyBefore);
    if (it == entries_.end() || it->Line != key) return {};
    return std::string_view(text_).substr(it->Offset, it->Size);
  }
  std::string_view operator[](Key key) const { return Line(key); }

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  void clear() {
    entries_.clear();
    text_.clear();
    unused_ = 0;
  }

  // The same lines with the same texts, however each history holds its characters.
  bool operator==(const PlayLineHistory& other) const {
    if (entries_.size() != other.entries_.size()) return false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].Line != other.entries_[i].Line || TextOf(entries_[i]) != other.TextOf(other.entries_[i]))
        return false;
    }
    return true;
  }

  // Characters the block holds for texts replaced since (kept to show that they are reused).
  std::size_t UnusedCharacters() const { return unused_; }
  std::size_t HeldCharacters() const { return text_.size(); }

 private:
  static constexpr std::size_t PackingSlack = 4096;
  static constexpr std::size_t ExpectedLines = 1536;
  static constexpr std::size_t ExpectedCharacters = 40 * 1024;

  struct Entry {
    Key Line;
    uint32_t Offset = 0;
    uint32_t Size = 0;
  };

  static bool KeyBefore(const Entry& e, const Key& key) { return e.Line < key; }
  std::string_view TextOf(const Entry& e) const { return std::string_view(text_).substr(e.Offset, e.Size); }

  // The line's entry, made (with no text) when it is new.
  Entry* Locate(Key key) {
    // Room for a whole game's lines at its first line, rather than growing the table and the
    // block (and copying what they hold) a dozen times over the game.
    if (entries_.capacity() == 0) {
      entries_.reserve(ExpectedLines);
      text_.reserve(ExpectedCharacters);
    }
    if (entries_.empty() || entries_.back().Line < key) return &entries_.emplace_back(Entry{key, static_cast<uint32_t>(text_.size()), 0});
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), key, KeyBefore);
    if (it->Line == key) return &*it;
    return &*entries_.insert(it, Entry{key, static_cast<uint32_t>(text_.size()), 0});
  }

  void Pack() {
    std::string packed;
    packed.reserve(text_.size() - unused_);
    for (Entry& e : entries_) {
      const std::string_view text = TextOf(e);
      e.Offset = static_cast<uint32_t>(packed.size());
      packed.append(text);
    }
    text_ = std::move(packed);
    unused_ = 0;
  }

  std::vector<Entry> entries_;  // sorted by line
  std::string text_;            // every kept text, at its entry's offset
  std::size_t unused_ = 0;      // characters of replaced texts
};

}  // namespace gv
