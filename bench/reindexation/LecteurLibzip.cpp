// The floor for reindexing a course: for each "MOD*.zip" of the folder, libzip reads the entry
// "script.dat" alone into memory and the value of [TITRE] is taken from its bytes; the lines
// "file||title" are sorted and written in one go, byte for byte the program's index.
// Prints the microseconds the work took, from listing the folder to the index written.
//   lecteur_libzip DOSSIER_MOD
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>
#include <strings.h>
#include <vector>

namespace {

std::string Titre(const std::string& archive) {
    int erreur = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &erreur);
    if (zip == nullptr) {
        return {};
    }
    std::string texte;
    const zip_int64_t index = zip_name_locate(zip, "script.dat", 0);
    zip_file_t* fichier = index < 0 ? nullptr : zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0);
    if (fichier != nullptr) {
        char tampon[16384];
        zip_int64_t lus;
        while ((lus = zip_fread(fichier, tampon, sizeof tampon)) > 0) {
            texte.append(tampon, static_cast<std::size_t>(lus));
        }
        zip_fclose(fichier);
    }
    zip_close(zip);
    const std::size_t debut = texte.find("[TITRE]");
    if (debut == std::string::npos) {
        return {};
    }
    const std::size_t valeur = debut + 7;
    return texte.substr(valeur, texte.find_first_of("\r\n", valeur) - valeur);
}

bool EstModule(const char* nom) {
    const std::size_t n = std::strlen(nom);
    return n >= 7 && strncasecmp(nom, "MOD", 3) == 0 && strcasecmp(nom + n - 4, ".zip") == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lecteur_libzip DOSSIER_MOD\n");
        return 2;
    }
    const auto debut = std::chrono::steady_clock::now();
    const std::string dossier = std::string(argv[1]) + "/";
    DIR* d = opendir(dossier.c_str());
    if (d == nullptr) {
        return 1;
    }
    std::vector<std::string> lignes;
    while (const dirent* e = readdir(d)) {
        if (EstModule(e->d_name)) {
            lignes.push_back(std::string(e->d_name) + "||" + Titre(dossier + e->d_name));
        }
    }
    closedir(d);
    std::sort(lignes.begin(), lignes.end(), [](const std::string& a, const std::string& b) {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    std::string sortie;
    for (const auto& l : lignes) {
        sortie += l + "\r\n";
    }
    FILE* index = std::fopen((dossier + "index.txt").c_str(), "wb");
    if (index == nullptr) {
        return 1;
    }
    const bool ecrit = std::fwrite(sortie.data(), 1, sortie.size(), index) == sortie.size();
    if (std::fclose(index) != 0 || !ecrit) {
        return 1;
    }
    const auto duree = std::chrono::steady_clock::now() - debut;
    std::printf("%lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(duree).count()));
    return 0;
}
