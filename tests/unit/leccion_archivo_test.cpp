// The lesson file: its first line, comments and blank lines, where each
// record stands, what is not such a file and why, its limits; files read
// within a limit, written whole or not at all, and the session's file that
// grows a line at a time.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "archivos.h"
#include "carpeta.h"
#include "diferencias.h"
#include "leccion.h"

namespace {

const std::string kPrograma = programa::kDiferencias.nombre;
const std::string kCabecera = kPrograma + " leccion 1\n";

struct Archivo {
  std::string texto;
  std::vector<std::string> lineas;
  std::vector<int> numeros;
};

TEST(ArchivoDeLeccion, LosRegistrosYDondeEstan) {
  const std::vector<Archivo> kCasos = {
      {kCabecera, {}, {}},
      {kCabecera + "uno\ndos dos\n", {"uno", "dos dos"}, {2, 3}},
      // Comments and blank lines anywhere, the first line among them.
      {"# Ejercicio 3\n\n  " + kPrograma + " leccion 1 # la version\n\nuno # fin\n   \n#x\ndos",
       {"uno # fin", "dos"},
       {5, 8}},
      // A byte order mark, and CR LF line ends.
      {"\xEF\xBB\xBF" + kPrograma + " leccion 1\r\nuno\r\n", {"uno\r"}, {2}},
      {"\"" + kPrograma + "\" \"leccion\" 001\n\"a b\"\n", {"\"a b\""}, {2}},
  };
  for (const Archivo& c : kCasos) {
    leccion::Registros r;
    leccion::Fallo f;
    ASSERT_TRUE(leccion::LeeArchivo(c.texto, kPrograma, r, f)) << c.texto << f.que;
    EXPECT_EQ(r.lineas, c.lineas) << c.texto;
    EXPECT_EQ(r.numeros, c.numeros) << c.texto;
  }
}

TEST(ArchivoDeLeccion, LoQueLaLeccionGuardaSeLeeIgual) {
  const std::vector<std::string> lineas = {"uno", "\"con blanco\" 2", "tres # y un comentario"};
  const std::string texto = leccion::TextoArchivo(kPrograma, lineas);
  EXPECT_EQ(texto, kCabecera + "uno\n\"con blanco\" 2\ntres # y un comentario\n");
  leccion::Registros r;
  leccion::Fallo f;
  ASSERT_TRUE(leccion::LeeArchivo(texto, kPrograma, r, f)) << f.que;
  EXPECT_EQ(r.lineas, lineas);
}

struct Malo {
  std::string texto;
  int linea;
  std::string que;
};

TEST(ArchivoDeLeccion, LoQueNoEsUnaLeccionYPorQue) {
  const std::string otro = kPrograma == "colas" ? "campos" : "colas";
  const std::string primera = "la primera linea debe ser \"" + kPrograma + " leccion 1\"";
  const std::vector<Malo> kCasos = {
      {"", 0, "no es una leccion: falta la primera linea, \"" + kPrograma + " leccion 1\""},
      {"# solo un comentario\n\n", 0,
       "no es una leccion: falta la primera linea, \"" + kPrograma + " leccion 1\""},
      {"uno dos\n", 1, "no es una leccion: " + primera},
      {kPrograma + " leccion\n", 1, "no es una leccion: " + primera},
      {kPrograma + " lecciones 1\n", 1, "no es una leccion: " + primera},
      {"\n" + otro + " leccion 1\nuno\n", 2, "es una leccion de " + otro + ", no de " + kPrograma},
      {kPrograma + " leccion 2\n", 1,
       "es de la version 2 de las lecciones; " + kPrograma + " lee la 1"},
      {kPrograma + " leccion 0\n", 1, "version no valida: " + primera},
      {kPrograma + " leccion uno\n", 1, "version no valida: " + primera},
      {kCabecera + "uno \"dos\n", 2, "comillas sin cerrar"},
      {kCabecera + "\"uno\"dos\n", 2, "falta un blanco tras las comillas"},
      {kCabecera + "uno\n\xFF\xFE\n", 3, "caracter no valido"},  // not UTF-8
      {kCabecera + "uno\nd\xC3\n", 3, "caracter no valido"},     // a character cut short
      {kCabecera + "u\xE2\x82\xAC\n", 2, "caracter no valido"},  // the euro, not in the code page
      {kCabecera + std::string("a\0b\n", 4), 2, "caracter no valido"},  // binary junk
      {kCabecera + "a\x1b[31mb\n", 2, "caracter no valido"},
      {kCabecera + "a\x7f\n", 2, "caracter no valido"},
      {kCabecera + std::string(1025, 'a') + "\n", 2, "linea demasiado larga (mas de 1024 bytes)"},
  };
  for (const Malo& c : kCasos) {
    leccion::Registros r;
    leccion::Fallo f;
    EXPECT_FALSE(leccion::LeeArchivo(c.texto, kPrograma, r, f)) << c.texto;
    EXPECT_EQ(f.linea, c.linea) << c.texto;
    EXPECT_EQ(f.que, c.que) << c.texto;
  }
}

// A million lines of comments are read; a file of more records than a
// lesson holds is refused at the first one too many; more than 16 MB is
// refused before it is looked at.
TEST(ArchivoDeLeccion, SusLimites) {
  std::string texto = kCabecera;
  for (int i = 0; i < 1000000; ++i) texto += "# x\n";
  leccion::Registros r;
  leccion::Fallo f;
  EXPECT_TRUE(leccion::LeeArchivo(texto, kPrograma, r, f)) << f.que;
  EXPECT_TRUE(r.lineas.empty());

  texto = kCabecera;
  for (std::size_t i = 0; i <= leccion::kMayorRegistros; ++i) texto += "r\n";
  EXPECT_FALSE(leccion::LeeArchivo(texto, kPrograma, r, f));
  EXPECT_EQ(f.linea, static_cast<int>(leccion::kMayorRegistros) + 2);
  EXPECT_EQ(f.que, "mas de 200000 registros");

  texto.assign(leccion::kMayorArchivo + 1, '#');
  EXPECT_FALSE(leccion::LeeArchivo(texto, kPrograma, r, f));
  EXPECT_EQ(f.linea, 0);
  EXPECT_EQ(f.que, "pasa de 16 MB");
}

TEST(Archivos, SeLeeSoloUnArchivoQueCabe) {
  Carpeta c;
  c.Escribe("leccion", "hola\n");
  std::string texto, error;
  archivos::Huella h;
  EXPECT_TRUE(archivos::Lee(c.En("leccion"), 5, texto, error, &h));
  EXPECT_EQ(texto, "hola\n");
  EXPECT_TRUE(h.hay);
  EXPECT_EQ(h, archivos::HuellaDe(c.En("leccion")));
  EXPECT_FALSE(archivos::Lee(c.En("leccion"), 4, texto, error));
  EXPECT_EQ(error, "es demasiado grande");
  EXPECT_EQ(texto, "");
  // 100 MB that hold nothing: refused by their size, never read.
  {
    const int fd = open(c.En("enorme").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_EQ(ftruncate(fd, 100L << 20), 0);
    close(fd);
  }
  EXPECT_FALSE(archivos::Lee(c.En("enorme"), leccion::kMayorArchivo, texto, error));
  EXPECT_EQ(error, "es demasiado grande");
  // A pipe nobody writes to is not waited for; neither is a device read.
  ASSERT_EQ(mkfifo(c.En("tuberia").c_str(), 0600), 0);
  EXPECT_FALSE(archivos::Lee(c.En("tuberia"), 100, texto, error));
  EXPECT_EQ(error, "no es un archivo normal");
  EXPECT_FALSE(archivos::Lee("/dev/zero", 100, texto, error));
  EXPECT_EQ(error, "no es un archivo normal");
  EXPECT_FALSE(archivos::Lee(c.Ruta(), 100, texto, error));
  EXPECT_EQ(error, "es una carpeta");
  EXPECT_FALSE(archivos::Lee(c.En("nada"), 100, texto, error));
  EXPECT_EQ(error, "no existe");
}

TEST(Archivos, UnArchivoSeEscribeEnteroYConservaSusPermisos) {
  Carpeta c;
  std::string error;
  archivos::Huella h;
  ASSERT_TRUE(archivos::EscribeEntero(c.En("a"), "primero\n", error, &h)) << error;
  EXPECT_EQ(c.Lee("a"), "primero\n");
  EXPECT_EQ(h, archivos::HuellaDe(c.En("a")));
  ASSERT_EQ(chmod(c.En("a").c_str(), 0640), 0);
  ASSERT_TRUE(archivos::EscribeEntero(c.En("a"), "segundo\n", error)) << error;
  EXPECT_EQ(c.Lee("a"), "segundo\n");
  struct stat st {};
  ASSERT_EQ(stat(c.En("a").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // Through a link, the file it names is replaced; the link stays.
  ASSERT_EQ(symlink("a", c.En("enlace").c_str()), 0);
  ASSERT_TRUE(archivos::EscribeEntero(c.En("enlace"), "tercero\n", error)) << error;
  EXPECT_EQ(c.Lee("a"), "tercero\n");
  ASSERT_EQ(lstat(c.En("enlace").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(c.Nombres(), (std::vector<std::string>{"a", "enlace"}));
  EXPECT_FALSE(archivos::EscribeEntero(c.En("no/hay/tal"), "x", error));
  EXPECT_EQ(error, "no existe");
}

// A write the disk refuses halfway (the files this process may write are
// held to 100 bytes) leaves the old file as it was, and no temporary file
// beside it.
TEST(Archivos, UnaEscrituraQueFallaAMitadDejaElArchivoViejo) {
  Carpeta c;
  std::string error;
  ASSERT_TRUE(archivos::EscribeEntero(c.En("leccion"), "viejo\n", error)) << error;
  rlimit antes{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
  const auto senal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit poco = antes;
  poco.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &poco), 0);
  const bool hecho = archivos::EscribeEntero(c.En("leccion"), std::string(1000, 'n'), error);
  setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, senal);
  EXPECT_FALSE(hecho);
  EXPECT_EQ(error, "el archivo seria demasiado grande");
  EXPECT_EQ(c.Lee("leccion"), "viejo\n");
  EXPECT_EQ(c.Nombres(), std::vector<std::string>{"leccion"});
}

TEST(Archivos, CreaNoSustituyeNada) {
  Carpeta c;
  std::string error;
  bool existe = true;
  EXPECT_TRUE(archivos::Crea(c.En("x"), "uno", error, &existe));
  EXPECT_FALSE(existe);
  EXPECT_FALSE(archivos::Crea(c.En("x"), "dos", error, &existe));
  EXPECT_TRUE(existe);
  EXPECT_EQ(c.Lee("x"), "uno");
}

TEST(Archivos, LaCarpetaDeEstado) {
  Carpeta c;
  c.Pon("XDG_STATE_HOME", "/estado/");
  EXPECT_EQ(archivos::CarpetaDeEstado("colas"), "/estado/colas");
  // Only an absolute XDG_STATE_HOME counts; then HOME's.
  c.Pon("XDG_STATE_HOME", "relativa");
  c.Pon("HOME", "/casa");
  EXPECT_EQ(archivos::CarpetaDeEstado("colas"), "/casa/.local/state/colas");
  c.Pon("XDG_STATE_HOME", std::nullopt);
  EXPECT_EQ(archivos::CarpetaDeEstado("colas"), "/casa/.local/state/colas");
  c.Pon("HOME", std::nullopt);
  EXPECT_EQ(archivos::CarpetaDeEstado("colas"), "");
}

// The session's file: started whole (its folders made), grown a line at a
// time, cut back, started again; held by one session alone.
TEST(Archivos, ElDiarioCreceYSeRecorta) {
  Carpeta c;
  const std::string ruta = c.En("estado/p/sesion.leccion");
  archivos::Diario d;
  std::string error;
  ASSERT_TRUE(d.Empieza(ruta, "p leccion 1", {"uno"}, error)) << error;
  const auto lee = [&] { return c.Lee("estado/p/sesion.leccion"); };
  EXPECT_EQ(lee(), "p leccion 1\nuno\n");
  EXPECT_TRUE(d.Agrega("dos"));
  EXPECT_TRUE(d.Agrega("tres"));
  EXPECT_EQ(lee(), "p leccion 1\nuno\ndos\ntres\n");
  EXPECT_TRUE(d.Quita());
  EXPECT_EQ(lee(), "p leccion 1\nuno\ndos\n");
  EXPECT_TRUE(d.Recorta(0));
  EXPECT_EQ(lee(), "p leccion 1\n");
  EXPECT_TRUE(d.Agrega("cuatro"));
  EXPECT_EQ(lee(), "p leccion 1\ncuatro\n");
  struct stat st {};
  ASSERT_EQ(stat(ruta.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  archivos::Diario otro;
  EXPECT_FALSE(otro.Empieza(ruta, "p leccion 1", {}, error));
  EXPECT_EQ(error, "otra sesion del programa lo esta usando");
  EXPECT_EQ(lee(), "p leccion 1\ncuatro\n");

  ASSERT_TRUE(d.Empieza(ruta, "p leccion 1", {"a", "b"}, error)) << error;
  EXPECT_EQ(lee(), "p leccion 1\na\nb\n");
  EXPECT_TRUE(d.Quita());
  EXPECT_EQ(lee(), "p leccion 1\na\n");
  d.Cierra();
  EXPECT_TRUE(otro.Empieza(ruta, "p leccion 1", {}, error)) << error;
}

}  // namespace
