// The page's side of the lessons (pagina.js hands them to the program):
// the lesson kept in the browser's storage after every record; a lesson in
// the page's address, after "#leccion=" (a link: it never reaches a
// server), or a lesson file beside the page (?leccion=FILE), which the page
// opens with; files handed to the user as downloads and taken from the
// browser's file chooser. What comes in is only ever a lesson file's
// bytes, within a lesson file's limits, which the program reads as it reads
// any file: nothing of it runs, and nothing reaches a place other than the
// one the user chose.
'use strict';

const Lecciones = (() => {
  // A lesson file's limit, as the program reads one.
  const MAYOR_ARCHIVO = 16 << 20;
  // The longest lesson in an address, in characters after "#leccion=",
  // and the longest file name ?leccion= takes.
  const MAYOR_ENLACE = 65536;
  const MAYOR_RUTA = 255;
  // The lesson in the address: "z" and the file deflated, or "t" and the
  // file as it is, each in base64url.
  const ENLACE = '#leccion=';

  const clave = (programa) => 'ventanas.' + programa + '.sesion';

  // The address without a lesson in it.
  function sinLeccion() {
    const u = new URL(location.href);
    u.hash = '';
    u.searchParams.delete('leccion');
    return u;
  }
  function quitaDeLaDireccion() {
    history.replaceState(history.state, '', sinLeccion());
  }
  const hayEnlace = () => location.hash.startsWith(ENLACE);

  // Bytes as base64url, and back (null for anything that is not).
  function base64(bytes) {
    let s = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(s).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }
  function deBase64(s) {
    if (!/^[A-Za-z0-9_-]*$/.test(s) || s.length % 4 === 1) return null;
    const b = atob(s.replace(/-/g, '+').replace(/_/g, '/'));
    const bytes = new Uint8Array(b.length);
    for (let i = 0; i < b.length; ++i) bytes[i] = b.charCodeAt(i);
    return bytes;
  }

  // A stream's bytes, at most `limite` of them: null past that.
  async function lee(stream, limite) {
    const partes = [];
    let n = 0;
    const lector = stream.getReader();
    for (;;) {
      const {done, value} = await lector.read();
      if (done) break;
      n += value.length;
      if (n > limite) {
        lector.cancel().catch(() => {});
        return null;
      }
      partes.push(value);
    }
    const bytes = new Uint8Array(n);
    let i = 0;
    for (const p of partes) {
      bytes.set(p, i);
      i += p.length;
    }
    return bytes;
  }

  const comprime = (bytes, como) =>
    lee(new Blob([bytes]).stream().pipeThrough(como), Infinity);

  // The link that opens the page with `texto`, a lesson file's text.
  async function enlace(texto) {
    const bytes = new TextEncoder().encode(texto);
    let datos = 't' + base64(bytes);
    if (typeof CompressionStream === 'function') {
      try {
        const z = 'z' + base64(await comprime(bytes, new CompressionStream('deflate-raw')));
        if (z.length < datos.length) datos = z;
      } catch (e) {
        // the plain text goes
      }
    }
    if (datos.length > MAYOR_ENLACE) return null;
    const u = sinLeccion();
    u.hash = ENLACE.slice(1) + datos;
    return u.href;
  }

  // The lesson of the address's "#leccion=".
  async function delEnlace() {
    const datos = location.hash.slice(ENLACE.length);
    const r = {nombre: '(enlace)', bytes: new Uint8Array(0), error: ''};
    if (datos.length > MAYOR_ENLACE) return {...r, error: `el enlace pasa de ${MAYOR_ENLACE} caracteres`};
    const bytes = deBase64(datos.slice(1));
    if (bytes === null || (datos[0] !== 'z' && datos[0] !== 't')) {
      return {...r, error: 'el enlace esta cortado o no es de una leccion'};
    }
    if (datos[0] === 't') return {...r, bytes};
    if (typeof DecompressionStream !== 'function') {
      return {...r, error: 'este navegador no abre enlaces comprimidos'};
    }
    try {
      const texto = await lee(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw')),
                              MAYOR_ARCHIVO);
      return texto === null ? {...r, error: 'pasa de 16 MB'} : {...r, bytes: texto};
    } catch (e) {
      return {...r, error: 'el enlace esta cortado o no es de una leccion'};
    }
  }

  // Where ?leccion= may reach: a file of the page's folder or a folder
  // under it, named by a relative path of plain names (no scheme, no
  // "..", no query); null for anything else.
  function ruta(valor) {
    if (valor.length === 0 || valor.length > MAYOR_RUTA) return null;
    const partes = valor.split('/');
    for (const p of partes) {
      if (p === '' || p === '.' || p === '..' || /[\x00-\x1f\x7f\\:?#%]/.test(p)) return null;
    }
    const carpeta = new URL('.', location.href);
    const u = new URL(partes.map(encodeURIComponent).join('/'), carpeta);
    if (u.origin !== location.origin || !u.pathname.startsWith(carpeta.pathname)) return null;
    return u;
  }

  // The lesson file ?leccion= names, fetched as bytes.
  async function delArchivo(valor) {
    const r = {nombre: valor.length > 60 ? valor.slice(0, 57) + '...' : valor, bytes: new Uint8Array(0), error: ''};
    const u = ruta(valor);
    if (u === null) return {...r, error: 'solo se abre un archivo de la carpeta de la pagina'};
    let respuesta;
    try {
      respuesta = await fetch(u, {credentials: 'same-origin', redirect: 'error', cache: 'no-cache'});
    } catch (e) {
      return {...r, error: 'no se pudo traer del servidor'};
    }
    if (respuesta.status === 404) return {...r, error: 'no existe'};
    if (!respuesta.ok) return {...r, error: 'el servidor respondio ' + respuesta.status};
    const largo = Number(respuesta.headers.get('Content-Length'));
    const bytes = largo > MAYOR_ARCHIVO ? null : await lee(respuesta.body, MAYOR_ARCHIVO).catch(() => undefined);
    if (bytes === undefined) return {...r, error: 'no se pudo traer del servidor'};
    return bytes === null ? {...r, error: 'pasa de 16 MB'} : {...r, bytes};
  }

  // What the program starts with: the address's lesson, which wins, else
  // the session the browser kept; null for none. The address's lesson is
  // taken out of it once it was read, so that a reload starts with the
  // session, which holds what was done since.
  async function inicio(programa) {
    const valor = new URLSearchParams(location.search).get('leccion');
    if (hayEnlace() || valor !== null) {
      const r = hayEnlace() ? await delEnlace() : await delArchivo(valor);
      quitaDeLaDireccion();
      return r;
    }
    let texto = null;
    try {
      texto = localStorage.getItem(clave(programa));
    } catch (e) {
      // no storage: nothing kept
    }
    if (texto === null) return null;
    return {nombre: '(sesion del navegador)', bytes: new TextEncoder().encode(texto), error: ''};
  }

  // Keeps `texto` as the session: '' or why it could not be kept (and then
  // nothing stays kept, rather than an older session).
  function guarda(programa, texto) {
    try {
      localStorage.setItem(clave(programa), texto);
      return '';
    } catch (e) {
      try {
        localStorage.removeItem(clave(programa));
      } catch (e2) {
        // no storage at all
      }
      return e && e.name === 'QuotaExceededError' ? 'el almacenamiento del navegador esta lleno'
                                                   : 'el navegador no la deja guardar';
    }
  }
  function olvida(programa) {
    try {
      localStorage.removeItem(clave(programa));
    } catch (e) {
      // nothing was kept
    }
  }

  // `bytes` (or a Blob) handed to the user as the file `nombre`.
  function ofrece(nombre, tipo, bytes) {
    const datos = bytes instanceof Blob ? bytes : new Blob([bytes], {type: tipo});
    const a = document.createElement('a');
    a.href = URL.createObjectURL(datos);
    a.download = nombre;
    a.hidden = true;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
  }
  // The canvas as it shows now (its picture is taken at once), as a PNG.
  function ofreceLienzo(lienzo, nombre) {
    lienzo.toBlob((b) => {
      if (b !== null) ofrece(nombre, 'image/png', b);
    }, 'image/png');
  }

  // The file the user chooses with the browser's chooser, read whole when
  // it holds at most `limite` bytes: {nombre, bytes, error}, or null when
  // none was chosen.
  function elige(limite) {
    return new Promise((listo) => {
      const entrada = document.createElement('input');
      entrada.type = 'file';
      entrada.accept = '.leccion,.txt,text/plain';
      entrada.hidden = true;
      document.body.appendChild(entrada);
      let hecho = false, elegido = false;
      const acaba = (r) => {
        if (hecho) return;
        hecho = true;
        window.removeEventListener('focus', vuelve);
        entrada.remove();
        listo(r);
      };
      entrada.addEventListener('change', async () => {
        elegido = true;
        const f = entrada.files && entrada.files[0];
        if (!f) return acaba(null);
        const r = {nombre: f.name, bytes: new Uint8Array(0), error: ''};
        if (f.size > limite) return acaba({...r, error: 'pasa de 16 MB'});
        try {
          acaba({...r, bytes: new Uint8Array(await f.arrayBuffer())});
        } catch (e) {
          acaba({...r, error: 'no se pudo leer'});
        }
      });
      entrada.addEventListener('cancel', () => acaba(null));
      // A browser that does not tell when the chooser was closed without a
      // file gives the page its focus back then.
      function vuelve() {
        setTimeout(() => {
          if (!elegido) acaba(null);
        }, 1000);
      }
      if (!('oncancel' in entrada)) window.addEventListener('focus', vuelve);
      entrada.click();
    });
  }

  // Puts `texto` into the page's address and copies the link: what to tell
  // the user. The link stays in the address while the lesson is that one.
  async function comparte(texto) {
    const url = await enlace(texto);
    if (url === null) return 'La lección es demasiado larga para un enlace: guárdela con Ctrl+S.';
    history.replaceState(history.state, '', url);
    try {
      await navigator.clipboard.writeText(url);
      return 'Enlace copiado.';
    } catch (e) {
      return 'El enlace está en la barra de direcciones: cópielo de allí.';
    }
  }

  return {inicio, guarda, olvida, ofrece, ofreceLienzo, elige, comparte, enlace, hayEnlace, quitaDeLaDireccion, ruta};
})();
