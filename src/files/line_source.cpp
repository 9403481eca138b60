#include "files/line_source.h"

#include <cstring>

namespace tavorix {

LineSource::LineSource(std::istream& in, std::size_t blockSize) : in_(in) {
    const auto here = in_.tellg();
    if (here != std::streampos(-1)) {
        in_.seekg(0, std::ios::end);
        const auto size = in_.tellg();
        in_.seekg(here);
        if (size != std::streampos(-1) && in_) totalSize_ = static_cast<long long>(size - here);
    }
    in_.clear(in_.rdstate() & ~std::ios::failbit);
    // A small file needs no full block: most files are a few kilobytes, and
    // a megabyte allocated for each would dominate their reading. One byte
    // more than the size lets the first read meet the end.
    if (totalSize_ >= 0 && static_cast<unsigned long long>(totalSize_) < blockSize)
        blockSize = static_cast<std::size_t>(totalSize_) + 1;
    block_.resize(blockSize ? blockSize : 1);
}

bool LineSource::Fill() {
    begin_ = end_ = 0;
    if (eof_) return false;
    in_.read(block_.data(), static_cast<std::streamsize>(block_.size()));
    const auto got = static_cast<std::size_t>(in_.gcount());
    if (in_.bad()) failed_ = true;
    if (!in_) eof_ = true;
    if (got == 0) {
        eof_ = true;
        return false;
    }
    end_ = got;
    consumed_ += static_cast<long long>(got);
    // Every reader refuses a file holding a NUL byte: reading stops with
    // this block, so that an endless device cannot keep the reader going.
    if (std::memchr(block_.data(), '\0', got)) {
        sawNul_ = true;
        eof_ = true;
    }
    return true;
}

void LineSource::SkipPendingLf() {
    if (!lfPending_) return;
    lfPending_ = false;
    if (begin_ == end_ && !Fill()) return;
    if (block_[begin_] == '\n') ++begin_;
}

bool LineSource::AtEnd() {
    SkipPendingLf();
    return begin_ == end_ && !Fill();
}

char LineSource::PeekFirst() {
    if (AtEnd()) return '\0';
    const char c = block_[begin_];
    return c == '\n' || c == '\r' ? '\0' : c;
}

std::string LineSource::ReadLine(std::size_t maxBytes) {
    std::string line;
    StreamLine([&line, maxBytes](std::string_view piece) {
        if (line.size() < maxBytes) line.append(piece.substr(0, maxBytes - line.size()));
    });
    return line;
}

long long LineSource::BytesLeft() const {
    if (totalSize_ < 0) return -1;
    return totalSize_ - consumed_ + static_cast<long long>(end_ - begin_);
}

} // namespace tavorix
