#pragma once

// The records of one list of a character (its skills, its armor...), a record being a row of
// text fields. A list read from a file keeps the file's text in one buffer, shared by every list
// read from it, and each field as the place of its line there: opening a character makes no
// string per field. A field gets a string of its own only once it is set.
//
// The list reads as a std::vector of records and a record as a std::vector of strings: size(),
// [], iteration, push_back, insert, erase, ==. A field reads as a std::string_view (or converts
// to a std::string) and is set by assigning a text to it. A Record lives in its list as a
// vector's element does: a reference or pointer to it holds until records are added or removed.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iosfwd>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

class RecordList;

// A field's text, read. It stays valid while its list holds the field unchanged.
class FieldView {
  public:
    FieldView() = default;
    explicit FieldView(std::string_view text) : text_(text) {}
    // So that `ok ? record[i] : ""` reads as one field or the other.
    FieldView(const char* text) : text_(text) {}

    operator std::string_view() const { return text_; }
    operator std::string() const { return std::string(text_); }
    std::string_view view() const { return text_; }
    std::string str() const { return std::string(text_); }
    bool empty() const { return text_.empty(); }
    std::size_t size() const { return text_.size(); }
    const char* data() const { return text_.data(); }
    char operator[](std::size_t i) const { return text_[i]; }

    friend bool operator==(FieldView a, FieldView b) { return a.text_ == b.text_; }
    friend bool operator==(FieldView a, std::string_view b) { return a.text_ == b; }
    friend bool operator==(FieldView a, const std::string& b) { return a.text_ == b; }
    friend bool operator==(FieldView a, const char* b) { return a.text_ == b; }
    friend std::string operator+(FieldView a, std::string_view b) {
        std::string out(a.text_);
        out += b;
        return out;
    }
    friend std::string operator+(std::string_view a, FieldView b) {
        std::string out(a);
        out += b.text_;
        return out;
    }
    friend std::ostream& operator<<(std::ostream& out, FieldView field);

  protected:
    std::string_view text_;
};

// A field of a record that may be set: `record[2] = "9"`.
class FieldRef : public FieldView {
  public:
    FieldRef(RecordList& list, std::uint32_t index);
    FieldRef(const FieldRef&) = default;
    // Sets the field's text (not which field this is).
    FieldRef& operator=(const FieldRef& other) { return *this = other.view(); }
    FieldRef& operator=(std::string_view text);
    FieldRef& operator=(const std::string& text) { return *this = std::string_view(text); }
    FieldRef& operator=(const char* text) { return *this = std::string_view(text); }

  private:
    RecordList* list_;
    std::uint32_t index_;
};

// One record: its fields in order.
class Record {
  public:
    Record(Record&&) noexcept = default;
    Record& operator=(Record&&) noexcept = default;
    // A Record is a place in its list; copy it out as a std::vector<std::string>.
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    FieldView operator[](std::size_t i) const;
    FieldRef operator[](std::size_t i);
    FieldView at(std::size_t i) const;
    FieldRef at(std::size_t i);
    FieldView front() const { return (*this)[0]; }
    FieldRef front() { return (*this)[0]; }
    FieldView back() const { return (*this)[count_ - 1]; }
    FieldRef back() { return (*this)[count_ - 1]; }
    // A field added at the end; resize adds empty ones or drops the last.
    void push_back(std::string_view text);
    void resize(std::size_t fields);
    // Sets every field from `fields`, as many as it has.
    Record& operator=(const std::vector<std::string>& fields);

    class const_iterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = FieldView;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = FieldView;
        const_iterator() = default;
        const_iterator(const Record* record, std::size_t i) : record_(record), i_(i) {}
        FieldView operator*() const { return (*record_)[i_]; }
        FieldView operator[](difference_type n) const {
            return (*record_)[i_ + static_cast<std::size_t>(n)];
        }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++i_;
            return old;
        }
        const_iterator& operator--() {
            --i_;
            return *this;
        }
        const_iterator& operator+=(difference_type n) {
            i_ = static_cast<std::size_t>(static_cast<difference_type>(i_) + n);
            return *this;
        }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend difference_type operator-(const_iterator a, const_iterator b) {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const_iterator a, const_iterator b) { return a.i_ == b.i_; }
        friend auto operator<=>(const_iterator a, const_iterator b) { return a.i_ <=> b.i_; }

      private:
        const Record* record_ = nullptr;
        std::size_t i_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }

    std::vector<std::string> strings() const;
    operator std::vector<std::string>() const { return strings(); }

    friend bool operator==(const Record& a, const Record& b);
    friend bool operator==(const Record& a, const std::vector<std::string>& b);
    friend std::ostream& operator<<(std::ostream& out, const Record& record);

  private:
    friend class RecordList;
    Record(RecordList* list, std::uint32_t first, std::uint32_t count)
        : list_(list), first_(first), count_(count) {}
    RecordList* list_;
    std::uint32_t first_;
    std::uint32_t count_;
};

class RecordList {
  public:
    using value_type = Record;
    using iterator = std::vector<Record>::iterator;
    using const_iterator = std::vector<Record>::const_iterator;
    using size_type = std::size_t;

    RecordList() = default;
    RecordList(std::initializer_list<std::vector<std::string>> records);
    // count records of the same fields.
    RecordList(std::size_t count, const std::vector<std::string>& fields);
    RecordList(const RecordList& other);
    RecordList(RecordList&& other) noexcept;
    RecordList& operator=(const RecordList& other);
    RecordList& operator=(RecordList&& other) noexcept;
    ~RecordList() = default;

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    Record& operator[](std::size_t i) { return records_[i]; }
    const Record& operator[](std::size_t i) const { return records_[i]; }
    Record& at(std::size_t i) { return records_.at(i); }
    const Record& at(std::size_t i) const { return records_.at(i); }
    Record& front() { return records_.front(); }
    const Record& front() const { return records_.front(); }
    Record& back() { return records_.back(); }
    const Record& back() const { return records_.back(); }
    iterator begin() { return records_.begin(); }
    iterator end() { return records_.end(); }
    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }
    void clear();

    void push_back(const std::vector<std::string>& fields) { append(fields.begin(), fields.end()); }
    Record& emplace_back() { return append<const std::string*>(nullptr, nullptr); }
    Record& emplace_back(const std::vector<std::string>& fields) {
        return append(fields.begin(), fields.end());
    }
    // A record of the texts in [first, last).
    template <class It> Record& emplace_back(It first, It last) { return append(first, last); }
    iterator insert(const_iterator at, const std::vector<std::string>& fields);
    iterator erase(const_iterator at) { return records_.erase(at); }
    void pop_back() { records_.pop_back(); }
    // Drops the records past `count`, or adds empty ones up to it.
    void resize(std::size_t count) {
        if (count <= records_.size())
            records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(count), records_.end());
        while (records_.size() < count)
            emplace_back();
    }
    iterator erase(const_iterator first, const_iterator last) {
        return records_.erase(first, last);
    }

    friend bool operator==(const RecordList& a, const RecordList& b);
    friend std::ostream& operator<<(std::ostream& out, const RecordList& list);

    // For the file's reader: the text the fields read next point into, shared by every list
    // read from it; room for that many more records and fields; and a record of `count` fields,
    // each the view into the text that nextField() gives (an empty view anywhere reads as an
    // empty field).
    void useText(std::shared_ptr<const std::string> text);
    void reserve(std::size_t records, std::size_t fields) {
        records_.reserve(records_.size() + records);
        fields_.reserve(fields_.size() + fields);
    }
    template <class NextField> Record& appendFromText(std::size_t count, NextField&& nextField) {
        const auto start = static_cast<std::uint32_t>(fields_.size());
        const char* base = text_ ? text_->data() : nullptr;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view field = nextField();
            fields_.push_back(field.empty() ? Span{}
                                            : Span{static_cast<std::uint32_t>(field.data() - base),
                                                   static_cast<std::uint32_t>(field.size())});
        }
        records_.push_back(Record(this, start, static_cast<std::uint32_t>(count)));
        return records_.back();
    }

  private:
    friend class Record;
    friend class FieldRef;
    // A field: its place in the text, or (set) the index of its own string and kOwnString as
    // its size (a file's field is far shorter).
    static constexpr std::uint32_t kOwnString = 0xffffffffu;
    struct Span {
        std::uint32_t at = 0;
        std::uint32_t size = 0;
        bool set() const { return size == kOwnString; }
    };

    std::string_view text(std::uint32_t field) const;
    void setText(std::uint32_t field, std::string_view text);
    std::uint32_t addField(std::string_view text);
    // Moves the record's fields to the end of the field table, so that it can grow there.
    void moveToEnd(Record& record);
    void adoptRecords();

    template <class It> Record& append(It first, It last) {
        const auto start = static_cast<std::uint32_t>(fields_.size());
        std::uint32_t count = 0;
        for (; first != last; ++first, ++count)
            addField(std::string_view(*first));
        records_.push_back(Record(this, start, count));
        return records_.back();
    }

    std::shared_ptr<const std::string> text_;
    std::vector<Span> fields_;
    std::deque<std::string> own_;
    std::vector<Record> records_;
};

// Reading a field is the writer's inner step, once for each field of a character: inline.
inline std::string_view RecordList::text(std::uint32_t field) const {
    const Span span = fields_[field];
    if (span.set()) return own_[span.at];
    if (span.size == 0) return {};
    return std::string_view(text_->data() + span.at, span.size);
}

inline FieldView Record::operator[](std::size_t i) const {
    return FieldView(list_->text(first_ + static_cast<std::uint32_t>(i)));
}

inline FieldRef::FieldRef(RecordList& list, std::uint32_t index)
    : FieldView(list.text(index)), list_(&list), index_(index) {}

} // namespace storage
