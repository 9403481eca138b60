#pragma once
// A window that takes the keys the main window's key handler routes to it.
// Keys are given as Windows virtual-key codes (37 left, 39 right, 65 'A'...),
// the codes the windows' key tables are written with.
namespace tavorix {

class TKeyReceiver {
public:
    virtual ~TKeyReceiver() = default;
    // Handles a key press; the key is consumed either way once routed here.
    virtual void HandleKey(int virtualKey) = 0;
    // False while the window must not be disturbed (a computation runs):
    // the key then goes its normal way.
    virtual bool AcceptsKeys() const { return true; }
};

} // namespace tavorix
