#include "core/line_reader.h"

namespace tavorix {

LineReader::LineReader(std::istream& in, LineRules rules, std::size_t blockSize) : in_(&in), rules_(rules) {
    const auto here = in.tellg();
    if (here != std::streampos(-1)) {
        in.seekg(0, std::ios::end);
        const auto size = in.tellg();
        in.seekg(here);
        if (size != std::streampos(-1) && in) totalSize_ = static_cast<long long>(size - here);
    }
    in.clear(in.rdstate() & ~std::ios::failbit);
    // A small file needs no full block: most files are a few kilobytes, and
    // a megabyte allocated for each would dominate their reading. One byte
    // more than the size lets the first read meet the end.
    if (totalSize_ >= 0 && static_cast<unsigned long long>(totalSize_) < blockSize)
        blockSize = static_cast<std::size_t>(totalSize_) + 1;
    block_.resize(blockSize ? blockSize : 1);
    data_ = block_.data();
}

LineReader::LineReader(std::string_view text, LineRules rules)
    : rules_(rules), data_(text.data()), end_(text.size()), totalSize_(static_cast<long long>(text.size())),
      consumed_(static_cast<long long>(text.size())), eof_(true) {
    if (rules_.nulRefuses && std::memchr(text.data(), '\0', text.size())) fault_ = LineFault::NulByte;
}

bool LineReader::Fill() {
    begin_ = end_ = 0;
    if (eof_) return false;
    in_->read(block_.data(), static_cast<std::streamsize>(block_.size()));
    const auto got = static_cast<std::size_t>(in_->gcount());
    // The lines of a block holding a NUL are still given; reading ends with
    // it, so that an endless device cannot keep the reader going.
    if (rules_.nulRefuses && std::memchr(block_.data(), '\0', got)) Stop(LineFault::NulByte);
    if (in_->bad()) Stop(LineFault::ReadError);
    if (!*in_) eof_ = true;
    if (got == 0) {
        eof_ = true;
        return false;
    }
    end_ = got;
    consumed_ += static_cast<long long>(got);
    return true;
}

void LineReader::Stop(LineFault fault) {
    if (fault_ == LineFault::None) fault_ = fault;
    eof_ = true;
    if (fault == LineFault::LineTooLong) {
        begin_ = end_;
        lfPending_ = false;
    }
}

void LineReader::SkipPendingLf() {
    if (!lfPending_) return;
    lfPending_ = false;
    if (begin_ == end_ && !Fill()) return;
    if (data_[begin_] == '\n') ++begin_;
}

bool LineReader::AtEnd() {
    SkipPendingLf();
    return begin_ == end_ && !Fill();
}

char LineReader::PeekFirst() {
    if (AtEnd()) return '\0';
    const char c = data_[begin_];
    return c == '\n' || c == '\r' ? '\0' : c;
}

std::string LineReader::ReadLine() {
    std::string line;
    const std::size_t most = rules_.keepAtMost;
    StreamLineUpTo(rules_.giveUpPast, [&line, most](std::string_view piece) {
        if (line.size() < most) line.append(piece.substr(0, most - line.size()));
    });
    if (fault_ == LineFault::LineTooLong) return {};
    return line;
}

std::string_view LineReader::Kept(std::string_view piece) {
    if (rules_.control == ControlBytes::Keep) return piece;
    const bool tabs = rules_.control == ControlBytes::DropAllButTab;
    kept_.clear();
    for (char c : piece)
        if (static_cast<unsigned char>(c) >= 32 || (c == '\t' && tabs)) kept_ += c;
    return kept_;
}

long long LineReader::BytesLeft() const {
    if (totalSize_ < 0) return -1;
    return totalSize_ - consumed_ + static_cast<long long>(end_ - begin_);
}

} // namespace tavorix
