// This subsystem's code arrives with its own issue; the library exists so the layers link in order.
namespace quillane_screens {
int Present() {
    return 0;
}
} // namespace quillane_screens
