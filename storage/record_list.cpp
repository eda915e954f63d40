/*
 * Keeps records as slices of one field table: a Record holds only its list, its first slot and its
 * count, and each slot names either a place in the shared text or a string in own_. Setting a
 * field goes through FieldRef to setText, which switches the slot to a string of its own. A
 * record's slots must be adjacent, so one that grows is first moved to the table's end. As records
 * point back at their list, copying or moving a list must point them at the new one.
 */
#include "storage/record_list.h"

#include <ostream>
#include <stdexcept>

namespace storage {

std::ostream& operator<<(std::ostream& out, FieldView field) {
    return out << '"' << field.view() << '"';
}

FieldRef& FieldRef::operator=(std::string_view text) {
    list_->setText(index_, text);
    // setText may have taken the field out of the shared text, so this view is read again; views
    // of the field taken earlier are not updated.
    text_ = list_->text(index_);
    return *this;
}

// `i` is not checked: past the record's end it names another record's slot or none at all.
FieldRef Record::operator[](std::size_t i) {
    return FieldRef(*list_, first_ + static_cast<std::uint32_t>(i));
}

FieldView Record::at(std::size_t i) const {
    if (i >= count_) throw std::out_of_range("no such field in the record");
    return (*this)[i];
}

FieldRef Record::at(std::size_t i) {
    if (i >= count_) throw std::out_of_range("no such field in the record");
    return (*this)[i];
}

void Record::push_back(std::string_view text) {
    // addField appends to the end of the table, so the record has to end there already for its
    // fields to stay adjacent.
    list_->moveToEnd(*this);
    list_->addField(text);
    ++count_;
}

void Record::resize(std::size_t fields) {
    if (fields <= count_) {
        // The dropped slots stay in the table, so the next push_back may have to move the record.
        // With 7 slots, a record at 4 cut from 3 fields to 1 is copied to slot 7 and grows into 8.
        count_ = static_cast<std::uint32_t>(fields);
        return;
    }
    while (count_ < fields)
        push_back({});
}

Record& Record::operator=(const std::vector<std::string>& fields) {
    resize(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        (*this)[i] = fields[i];
    return *this;
}

std::vector<std::string> Record::strings() const {
    std::vector<std::string> out;
    out.reserve(count_);
    for (const FieldView field : *this)
        out.emplace_back(field.view());
    return out;
}

bool operator==(const Record& a, const Record& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

bool operator==(const Record& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

std::ostream& operator<<(std::ostream& out, const Record& record) {
    out << '{';
    for (std::size_t i = 0; i < record.size(); ++i)
        out << (i ? ", " : "") << record[i];
    return out << '}';
}

RecordList::RecordList(std::initializer_list<std::vector<std::string>> records) {
    for (const std::vector<std::string>& fields : records)
        push_back(fields);
}

RecordList::RecordList(std::size_t count, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < count; ++i)
        push_back(fields);
}

RecordList::RecordList(const RecordList& other)
    : text_(other.text_), fields_(other.fields_), own_(other.own_) {
    records_.reserve(other.records_.size());
    // Each record is made anew to point at this list; first_ still fits because the field table
    // was copied whole.
    for (const Record& r : other.records_)
        records_.push_back(Record(this, r.first_, r.count_));
}

RecordList::RecordList(RecordList&& other) noexcept
    : text_(std::move(other.text_)), fields_(std::move(other.fields_)), own_(std::move(other.own_)),
      records_(std::move(other.records_)) {
    // The records taken over still point at `other` until this runs.
    adoptRecords();
    other.clear();
}

RecordList& RecordList::operator=(const RecordList& other) {
    if (this != &other) *this = RecordList(other);
    return *this;
}

RecordList& RecordList::operator=(RecordList&& other) noexcept {
    if (this == &other) return *this;
    text_ = std::move(other.text_);
    fields_ = std::move(other.fields_);
    own_ = std::move(other.own_);
    records_ = std::move(other.records_);
    adoptRecords();
    other.clear();
    return *this;
}

void RecordList::clear() {
    text_.reset();
    fields_.clear();
    own_.clear();
    records_.clear();
}

RecordList::iterator RecordList::insert(const_iterator at, const std::vector<std::string>& fields) {
    // Kept as an index, since append may reallocate records_ and invalidate `at`.
    const auto position = at - records_.cbegin();
    append(fields.begin(), fields.end());
    Record added = std::move(records_.back());
    records_.pop_back();
    return records_.insert(records_.begin() + position, std::move(added));
}

bool operator==(const RecordList& a, const RecordList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}

std::ostream& operator<<(std::ostream& out, const RecordList& list) {
    out << '{';
    for (std::size_t i = 0; i < list.size(); ++i)
        out << (i ? ", " : "") << list[i];
    return out << '}';
}

void RecordList::useText(std::shared_ptr<const std::string> text) {
    // Slots hold offsets, not pointers, so fields already read from another text would be looked
    // up in this one: set the text before appending from it.
    text_ = std::move(text);
}

void RecordList::setText(std::uint32_t field, std::string_view text) {
    Span& span = fields_[field];
    if (span.set()) {
        // The text may be this field's own: copied before it is replaced.
        std::string copy(text);
        // The slot keeps its string's index, so setting a field again does not lengthen own_.
        own_[span.at] = std::move(copy);
        return;
    }
    // Adding to a deque moves no string already in it, so text may point into one.
    own_.emplace_back(text);
    span.at = static_cast<std::uint32_t>(own_.size() - 1);
    span.size = kOwnString;
}

std::uint32_t RecordList::addField(std::string_view text) {
    const auto index = static_cast<std::uint32_t>(fields_.size());
    fields_.push_back(Span{});
    // An empty field stays a zero Span, which reads as empty without taking a string in own_.
    if (!text.empty()) setText(index, text);
    return index;
}

void RecordList::moveToEnd(Record& record) {
    if (record.first_ + record.count_ == fields_.size()) return;
    const auto start = static_cast<std::uint32_t>(fields_.size());
    for (std::uint32_t i = 0; i < record.count_; ++i)
        fields_.push_back(fields_[record.first_ + i]);
    // Only slots were copied, not strings: with 10 slots, a record of 3 at slot 2 now starts at 10
    // and ends before 13. Its old slots stay behind, so no other record's first_ shifts.
    record.first_ = start;
}

void RecordList::adoptRecords() {
    for (Record& r : records_)
        r.list_ = this;
}

} // namespace storage
