#pragma once
// A text that most records leave empty, held in one pointer that stays null while the text is
// empty: an empty QString costs 24 bytes, in each of hundreds of thousands of places and paths.
// It reads as a const QString& and takes any QString; a reference read from it lasts until the
// text is next set.

#include <QString>
#include <memory>
#include <utility>

class TRidkyText {
 public:
  TRidkyText() = default;
  TRidkyText(const QString& text) { *this = text; }
  TRidkyText(QString&& text) { *this = std::move(text); }
  TRidkyText(const TRidkyText& jiny) { *this = jiny.Hodnota(); }
  TRidkyText(TRidkyText&&) noexcept = default;

  TRidkyText& operator=(const TRidkyText& jiny) { return *this = jiny.Hodnota(); }
  TRidkyText& operator=(TRidkyText&&) noexcept = default;
  TRidkyText& operator=(const QString& text) { return Nastav(text); }
  TRidkyText& operator=(QString&& text) { return Nastav(std::move(text)); }

  const QString& Hodnota() const { return text_ ? *text_ : prazdny_; }
  operator const QString&() const { return Hodnota(); }

  bool isEmpty() const { return !text_; }
  void clear() { text_.reset(); }

  friend bool operator==(const TRidkyText& a, const TRidkyText& b) {
    return a.Hodnota() == b.Hodnota();
  }
  friend bool operator==(const TRidkyText& a, const QString& b) { return a.Hodnota() == b; }

 private:
  template <class TText>
  TRidkyText& Nastav(TText&& text) {
    if (text.isEmpty())
      text_.reset();
    else if (text_)
      *text_ = std::forward<TText>(text);
    else
      text_ = std::make_unique<QString>(std::forward<TText>(text));
    return *this;
  }

  inline static const QString prazdny_;
  // Null exactly while the text is empty.
  std::unique_ptr<QString> text_;
};
