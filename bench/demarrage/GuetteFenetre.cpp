// Starts a program on the X display and prints "microseconds peak-KB": the time from just before
// the start to the mapping of its first top-level window, and its peak resident memory after it
// has stayed idle for a while (VmHWM, read before it is ended). The same watch serves every program
// that bench/demarrage.sh compares, so neither needs to mark its own start.
// Usage: guette_fenetre IDLE_MS PROGRAM [ARGUMENTS...]
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

using Horloge = std::chrono::steady_clock;

constexpr auto kAttenteMax = std::chrono::seconds(30);

long PicMemoireKo(pid_t pid) {
    std::ifstream etat("/proc/" + std::to_string(pid) + "/status");
    for (std::string ligne; std::getline(etat, ligne);) {
        if (ligne.starts_with("VmHWM:")) {
            return std::atol(ligne.c_str() + 6);
        }
    }
    return -1;
}

// True when a top-level window of the display was mapped; menus and tooltips (override-redirect)
// do not count. False when the program ended or the wait took too long.
bool AttendsUneFenetre(xcb_connection_t* x, pid_t pid) {
    const auto limite = Horloge::now() + kAttenteMax;
    pollfd attente{xcb_get_file_descriptor(x), POLLIN, 0};
    while (Horloge::now() < limite) {
        while (xcb_generic_event_t* evenement = xcb_poll_for_event(x)) {
            const bool carte = (evenement->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                               !reinterpret_cast<xcb_map_notify_event_t*>(evenement)->override_redirect;
            std::free(evenement);
            if (carte) {
                return true;
            }
        }
        if (xcb_connection_has_error(x) || waitpid(pid, nullptr, WNOHANG) == pid) {
            return false;
        }
        poll(&attente, 1, 20);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Usage : guette_fenetre ATTENTE_MS PROGRAMME [ARGUMENTS...]\n");
        return 2;
    }
    const auto repos = std::chrono::milliseconds(std::atoi(argv[1]));
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "Aucun affichage X n'est joignable (DISPLAY).\n");
        return 1;
    }
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the server has taken the selection before the program starts: no map is missed.
    if (xcb_generic_error_t* erreur = xcb_request_check(
            x, xcb_change_window_attributes_checked(x, racine, XCB_CW_EVENT_MASK, &masque))) {
        std::free(erreur);
        std::fprintf(stderr, "Impossible de suivre les fenêtres de l'affichage.\n");
        return 1;
    }

    const auto debut = Horloge::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "Impossible de lancer %s.\n", argv[2]);
        return 1;
    }
    const bool vue = AttendsUneFenetre(x, pid);
    const auto fin = Horloge::now();
    long pic = -1;
    if (vue) {
        std::this_thread::sleep_for(repos);
        pic = PicMemoireKo(pid);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    if (!vue || pic < 0) {
        std::fprintf(stderr, "%s n'a montré aucune fenêtre.\n", argv[2]);
        return 1;
    }
    std::printf(
        "%lld %ld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(fin - debut).count()),
        pic);
    return 0;
}
