#pragma once
// Line-by-line reading of a text stream in large blocks. Lines end with CR,
// LF or CR LF. Long lines can be streamed piece by piece without ever being
// held whole, so a residue line of any length costs no more than one block.
#include <cstddef>
#include <cstring>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace tavorix {

class LineSource {
public:
    // blockSize: bytes read from the stream at once.
    explicit LineSource(std::istream& in, std::size_t blockSize = std::size_t{1} << 20);

    // True when every line has been read.
    bool AtEnd();
    // First byte of the next line, or '\0' when that line is empty or the
    // stream is at its end. Reads nothing.
    char PeekFirst();
    // Reads the next line without its end; an empty text at the end. Only
    // the first maxBytes bytes are kept, the rest of the line is dropped, so
    // a file without line breaks cannot make a line fill the memory.
    std::string ReadLine(std::size_t maxBytes = static_cast<std::size_t>(-1));
    // Reads the next line, handing its bytes to sink(std::string_view) in
    // pieces; the pieces joined are the line without its end.
    template <class Sink> void StreamLine(Sink&& sink);
    // Reads the next line, dropping its bytes.
    void SkipLine() {
        StreamLine([](std::string_view) {});
    }

    // Lines read so far (the line number of the last line read, from 1).
    long LinesRead() const { return linesRead_; }
    // Bytes still to come, when the stream could tell its size; -1 otherwise.
    long long BytesLeft() const;
    // A NUL byte was met: the stream is not text.
    bool SawNul() const { return sawNul_; }
    // The stream failed for another reason than its end.
    bool Failed() const { return failed_; }

private:
    // The first CR or LF in [start, stop), or stop. memchr runs far faster
    // than a byte loop over long residue lines.
    static const char* LineEnd(const char* start, const char* stop) {
        const auto length = static_cast<std::size_t>(stop - start);
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', length));
        const char* limit = lf ? lf : stop;
        const auto* cr = static_cast<const char*>(std::memchr(start, '\r', static_cast<std::size_t>(limit - start)));
        return cr ? cr : limit;
    }
    bool Fill();          // loads the next block; false at the end
    void SkipPendingLf(); // drops the LF of a CR LF split across blocks

    std::istream& in_;
    std::vector<char> block_;
    std::size_t begin_ = 0;    // next unread byte in block_
    std::size_t end_ = 0;      // bytes of block_ holding data
    long long totalSize_ = -1; // stream size when known
    long long consumed_ = 0;   // bytes taken from the stream before block_
    long linesRead_ = 0;
    bool lfPending_ = false; // the last line ended with CR at a block's end
    bool eof_ = false;
    bool sawNul_ = false;
    bool failed_ = false;
};

template <class Sink> void LineSource::StreamLine(Sink&& sink) {
    SkipPendingLf();
    if (begin_ == end_ && !Fill()) return;
    ++linesRead_;
    for (;;) {
        const char* start = block_.data() + begin_;
        const char* stop = block_.data() + end_;
        const char* p = LineEnd(start, stop);
        if (p != start) sink(std::string_view(start, static_cast<std::size_t>(p - start)));
        if (p != stop) {
            const bool cr = *p == '\r';
            begin_ = static_cast<std::size_t>(p - block_.data()) + 1;
            if (cr) {
                if (begin_ < end_) {
                    if (block_[begin_] == '\n') ++begin_;
                } else {
                    lfPending_ = true;
                }
            }
            return;
        }
        begin_ = end_;
        if (!Fill()) return;
    }
}

} // namespace tavorix
