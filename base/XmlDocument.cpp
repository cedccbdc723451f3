/*
 * Loads a file into wide text, builds a flat index of its elements and serves a cursor over that
 * index. load reads and decodes the bytes, and setText resets all state and calls parse. parse
 * runs a Parser that walks the text once, adding a Record for each start tag and linking it to its
 * parent and siblings by index. Record 0 stands for the document itself, so index 0 also serves as
 * the empty link. The cursor fields parent_, main_ and child_ then move along those links, reading
 * the text only to compare names and scan attributes.
 */
#include "XmlDocument.h"

#include "WideFormat.h"
#include "XmlTag.h"
#include "XmlText.h"

#include <cerrno>
#include <cstdio>
#include <cwchar>
#include <unordered_map>

// Links are record indexes. In firstChild, lastChild, next and prev, 0 means none, while a parent
// of 0 is the document record.
struct XmlDocument::Record {
  size_t start = 0;     // offset of the start tag's "<"
  size_t tagLength = 0;  // the start tag
  size_t length = 0;     // the whole element, end tag included
  size_t nameLength = 0;
  int parent = 0;
  int firstChild = 0;
  int lastChild = 0;
  int next = 0;
  int prev = 0;
  int depth = 0;
  // ended: an end tag was seen or the tag was empty. illFormed: a problem was reported against
  // this element.
  bool ended = false;
  bool empty = false;
  bool illFormed = false;
};

XmlDocument::XmlDocument() = default;
XmlDocument::~XmlDocument() = default;

XmlDocument::Record& XmlDocument::record(int index) {
  // Records live in fixed segments that never reallocate, so a Record& stays valid while addRecord
  // appends more. Index 70000 is record 4464 of segment 1.
  return (*segments_[index / kSegmentRecords])[index % kSegmentRecords];
}

const XmlDocument::Record& XmlDocument::record(int index) const {
  return (*segments_[index / kSegmentRecords])[index % kSegmentRecords];
}

int XmlDocument::addRecord() {
  // A new segment is added only when every existing one is full: at count_ 0, and again at 65536.
  if (static_cast<size_t>(count_) == segments_.size() * kSegmentRecords) {
    segments_.push_back(std::make_unique<std::vector<Record>>());
    segments_.back()->reserve(kSegmentRecords);
  }
  segments_.back()->emplace_back();
  return count_++;
}

namespace {

// The standard text of an error number, up to its first line break.
std::wstring errorText(int number) {
  std::wstring text = _wcserror(number);
  size_t end = text.find_first_of(L"\r\n");
  return end == std::wstring::npos ? text : text.substr(0, end);
}

}  // namespace

bool XmlDocument::load(const std::wstring& path, size_t maxBytes) {
  FILE* file = _wfopen(path.c_str(), L"rb");
  if (!file) {
    const int number = errno;
    setText(std::wstring());
    result_ = errorText(number);
    return false;
  }
  // Read in pieces up to one byte past the bound: a file's stated size says nothing about a
  // device or a file that keeps growing.
  std::string bytes;
  char buffer[65536];
  size_t got = 0;
  bool tooLarge = false;
  while (!tooLarge && (got = fread(buffer, 1, sizeof buffer, file)) > 0) {
    // bytes.size() never exceeds maxBytes, so the subtraction cannot wrap. With maxBytes 100000,
    // the first 65536-byte piece fits, and the second, against 34464 left, stops the read.
    if (got > maxBytes - bytes.size()) {
      tooLarge = true;
      break;
    }
    bytes.append(buffer, got);
  }
  fclose(file);
  if (tooLarge) {
    setText(std::wstring());
    result_ = formatWide(L"the file is larger than %u bytes", static_cast<unsigned>(maxBytes));
    return false;
  }
  std::wstring text = decodeUtf8Lenient(bytes.data(), bytes.size());
  std::wstring report = formatWide(L"%s%d bytes to %d wide chars", L"",
                                   static_cast<int>(bytes.size()), static_cast<int>(text.size()));
  bool wellFormed = setText(std::move(text));
  // setText has replaced result_ with the parse messages, and the byte count goes in front of
  // them. Empty text keeps only "Empty document".
  if (!text_.empty()) result_ = result_.empty() ? report : report + L", " + result_;
  return wellFormed;
}

// Walks the text once; every problem adds a message and marks the element it belongs to (the
// document record when it belongs to none). Open elements are kept on a stack, with a count per
// name so that an end tag without a matching start tag costs no walk of the stack.
class XmlDocument::Parser {
 public:
  // The stack starts with the document record, so stack_.back() always names a parent, and errors
  // outside every element land on record 0.
  explicit Parser(XmlDocument& doc) : doc_(doc), text_(doc.text_) { stack_.push_back(0); }

  void run() {
    size_t pos = 0;
    while ((pos = text_.find(L'<', pos)) != std::wstring::npos) {
      size_t next = token(pos);
      if (next == std::wstring::npos) break;  // unterminated: nothing after it can be trusted
      pos = next;
    }
    while (stack_.size() > 1) notEnded(pop());
  }

 private:
  size_t token(size_t pos) {
    if (pos + 1 >= text_.size()) return unterminated(L"Element tag", pos);
    switch (text_[pos + 1]) {
      case L'/': return endTag(pos);
      case L'?': return skipTo(pos, L"?>", L"Processing instruction");
      case L'!': return bang(pos);
      default: return startTag(pos);
    }
  }

  size_t bang(size_t pos) {
    // The full comment and CDATA openers are tested before "<!-", and the search for their end
    // starts after the opener, so "<!-->" is not taken as a closed comment.
    if (text_.compare(pos, 4, L"<!--") == 0) return skipTo(pos, L"-->", L"Comment", 4);
    if (text_.compare(pos, 9, L"<![CDATA[") == 0) return skipTo(pos, L"]]>", L"CDATA Section", 9);
    if (text_.compare(pos, 9, L"<!DOCTYPE") == 0) return doctype(pos);
    if (text_.compare(pos, 3, L"<!-") == 0) return incorrect(L"comment tag", pos, pos + 3);
    return incorrect(L"! tag", pos, pos + 2);
  }

  size_t doctype(size_t pos) {
    bool inSubset = false;
    // A '>' inside a bracketed internal subset does not end the doctype: in "<!DOCTYPE a [<!ENTITY
    // e 'x'>]>" only the last '>' does.
    for (size_t i = pos + 9; i < text_.size(); ++i) {
      if (text_[i] == L'[') inSubset = true;
      if (text_[i] == L']') inSubset = false;
      if (text_[i] == L'>' && !inSubset) return i + 1;
    }
    return unterminated(L"Doctype", pos);
  }

  size_t skipTo(size_t pos, const wchar_t* end, const wchar_t* kind, size_t from = 2) {
    // from defaults to 2, past "<?", so "<?>" does not end itself.
    size_t found = text_.find(end, pos + from);
    if (found == std::wstring::npos) return unterminated(kind, pos);
    return found + std::char_traits<wchar_t>::length(end);
  }

  size_t startTag(size_t pos) {
    XmlTag tag(text_, pos);
    if (!tag.nameStartsWell()) return incorrect(L"tag", pos, pos + 1);
    tag.scan();
    if (!tag.terminated()) return unterminated(L"Element tag", pos);
    // A record is made only for a terminated tag. A bad name character still records the element
    // but marks it.
    int index = doc_.addRecord();
    Record& r = doc_.record(index);
    r.start = pos;
    r.tagLength = tag.end() - pos;
    r.length = r.tagLength;
    r.nameLength = tag.name().size();
    r.empty = tag.isEmpty();
    r.ended = r.empty;
    link(index);
    if (tag.badNameCharAt() != std::wstring::npos) {
      message(formatWide(L"Incorrect %s at offset %d", L"tag name character",
                         static_cast<int>(tag.badNameCharAt())));
      r.illFormed = true;
    }
    // An empty element is complete and has no end tag, so it is not pushed.
    if (!r.empty) {
      stack_.push_back(index);
      ++open_[std::wstring(tag.name())];
    }
    return tag.end();
  }

  size_t endTag(size_t pos) {
    size_t close = text_.find(L'>', pos + 2);
    if (close == std::wstring::npos) return unterminated(L"Element end tag", pos);
    size_t nameEnd = pos + 2;
    while (nameEnd < close && !isXmlSpace(text_[nameEnd])) ++nameEnd;
    std::wstring name = text_.substr(pos + 2, nameEnd - pos - 2);
    if (name.empty()) return incorrect(L"tag", pos, close + 1);
    auto found = open_.find(name);
    // A count of 0 means no open element has this name, so the stack is not searched; the tag is
    // reported and skipped.
    if (found == open_.end() || found->second == 0) {
      if (stack_.size() == 1) {
        message(formatWide(L"No start tag for end tag '%s' at offset %d", name.c_str(),
                           static_cast<int>(pos)));
        doc_.record(0).illFormed = true;
      } else {
        const Record& top = doc_.record(stack_.back());
        message(formatWide(L"End tag '%s' at offset %d does not match start tag '%s' at offset %d",
                           name.c_str(), static_cast<int>(pos), nameOf(top).c_str(),
                           static_cast<int>(top.start)));
        doc_.record(stack_.back()).illFormed = true;
      }
      return close + 1;
    }
    while (nameOf(doc_.record(stack_.back())) != name) notEnded(pop());
    Record& r = doc_.record(pop());
    r.ended = true;
    r.length = close + 1 - r.start;
    return close + 1;
  }

  void link(int index) {
    Record& r = doc_.record(index);
    const int parent = stack_.back();
    Record& p = doc_.record(parent);
    r.parent = parent;
    // The stack still holds the document record, so a root element has depth 0 and its children
    // have depth 1.
    r.depth = static_cast<int>(stack_.size()) - 1;
    r.prev = p.lastChild;
    // Appends at the end of the parent's child list, which keeps document order.
    if (p.lastChild) doc_.record(p.lastChild).next = index;
    else p.firstChild = index;
    p.lastChild = index;
  }

  int pop() {
    int index = stack_.back();
    stack_.pop_back();
    --open_[nameOf(doc_.record(index))];
    return index;
  }

  void notEnded(int index) {
    Record& r = doc_.record(index);
    r.illFormed = true;
    // An element that is never ended runs to the end of the text.
    r.length = text_.size() - r.start;
    message(formatWide(L"Element '%s' at offset %d not ended", nameOf(r).c_str(),
                       static_cast<int>(r.start)));
  }

  size_t unterminated(const wchar_t* kind, size_t pos) {
    message(formatWide(L"%s at offset %d unterminated", kind, static_cast<int>(pos)));
    doc_.record(stack_.back()).illFormed = true;
    return std::wstring::npos;
  }

  size_t incorrect(const wchar_t* kind, size_t pos, size_t resume) {
    message(formatWide(L"Incorrect %s at offset %d", kind, static_cast<int>(pos)));
    doc_.record(stack_.back()).illFormed = true;
    return resume;
  }

  std::wstring nameOf(const Record& r) const { return text_.substr(r.start + 1, r.nameLength); }

  void message(const std::wstring& text) {
    if (!doc_.result_.empty()) doc_.result_ += L", ";
    doc_.result_ += text;
  }

  XmlDocument& doc_;
  const std::wstring& text_;
  std::vector<int> stack_;
  std::unordered_map<std::wstring, int> open_;
};

bool XmlDocument::setText(std::wstring text) {
  text_ = std::move(text);
  result_.clear();
  // Clears the index and the cursor, so nothing from an earlier text survives.
  segments_.clear();
  count_ = 0;
  parent_ = main_ = child_ = 0;
  return parse();
}

bool XmlDocument::parse() {
  addRecord();  // the document itself
  if (text_.empty()) {
    result_ = L"Empty document";
    return false;
  }
  Parser(*this).run();
  int roots = 0;
  // Roots are the children of record 0.
  for (int i = record(0).firstChild; i; i = record(i).next) ++roots;
  if (roots == 0) result_ += result_.empty() ? L"No root element" : L", No root element";
  if (roots > 1) result_ += result_.empty() ? L"Root element has sibling" : L", Root element has sibling";
  bool wellFormed = roots == 1;
  // Record 0 is checked as well, so an error outside every element also makes the text ill formed.
  for (int i = 0; i < count_ && wellFormed; ++i) wellFormed = !record(i).illFormed;
  return wellFormed;
}

bool XmlDocument::findSibling(const std::wstring* name) {
  // With no main element the search begins at the parent's first child, otherwise just after main,
  // so repeated calls step through the matching siblings.
  int from = main_ ? record(main_).next : record(parent_).firstChild;
  for (int i = from; i; i = record(i).next) {
    const Record& r = record(i);
    if (!name || (r.nameLength == name->size() && text_.compare(r.start + 1, r.nameLength, *name) == 0)) {
      main_ = i;
      child_ = 0;
      return true;
    }
  }
  return false;
}

bool XmlDocument::findElem(const std::wstring& name) { return findSibling(&name); }
bool XmlDocument::findAnyElem() { return findSibling(nullptr); }

bool XmlDocument::intoElem() {
  if (!main_) return false;
  parent_ = main_;
  // main_ takes the child left by outOfElem, or 0. A later findElem then resumes after that child,
  // or begins at the first child.
  main_ = child_;
  child_ = 0;
  return true;
}

bool XmlDocument::outOfElem() {
  if (!parent_) return false;
  child_ = main_;
  main_ = parent_;
  parent_ = record(parent_).parent;
  return true;
}

std::wstring XmlDocument::tagName() const {
  if (!main_) return std::wstring();
  const Record& r = record(main_);
  return text_.substr(r.start + 1, r.nameLength);
}

std::vector<std::pair<std::wstring, std::wstring>> XmlDocument::attributes() const {
  std::vector<std::pair<std::wstring, std::wstring>> list;
  if (!main_) return list;
  // The start tag is scanned again on each call; the index stores none of the attributes.
  XmlTag tag(text_, record(main_).start);
  tag.scan([&list](std::wstring_view name, std::wstring_view value) {
    list.emplace_back(std::wstring(name), decodeXmlReferences(std::wstring(value)));
  });
  return list;
}

std::wstring XmlDocument::getAttrib(const std::wstring& name) const {
  for (auto& attribute : attributes())
    if (attribute.first == name) return attribute.second;
  return std::wstring();
}
