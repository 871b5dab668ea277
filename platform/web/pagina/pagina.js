// The page's side of the web platform (plataforma.cpp is the program's):
// the canvas the program's picture is copied to, scaled by whole steps;
// the browser's keys and pointer handed to the program, which sleeps until
// one arrives or its next due time; the beep through Web Audio; the
// screen's rows as text for find, copy and screen readers; the closing
// lines and a fault shown on the page, each with a button that starts the
// program again.
'use strict';

const Pagina = (() => {
  const $ = (id) => document.getElementById(id);
  const lienzo = $('pantalla');
  const ctx = lienzo.getContext('2d');
  const marco = $('marco');
  const cursor = $('cursor');
  const filas = [];
  const anuncio = $('anuncio');
  const final = $('final');
  const aviso = $('aviso');

  for (let y = 1; y <= 25; ++y) {
    const fila = document.createElement('div');
    $('texto').appendChild(fila);
    filas.push(fila);
  }

  // The screen as large as whole steps of its 640 x 400 pixels allow, in
  // the device's own pixels, so it is never blurred; at least one step.
  function escala() {
    const dpr = window.devicePixelRatio || 1;
    const ancho = document.documentElement.clientWidth;
    const alto = window.innerHeight;
    const paso = Math.max(1, Math.floor(Math.min((ancho * dpr) / 640, (alto * dpr) / 400)));
    marco.style.width = (640 * paso) / dpr + 'px';
    marco.style.height = (400 * paso) / dpr + 'px';
  }
  window.addEventListener('resize', escala);
  escala();

  // Sound: one context, made at the first key or click, as browsers ask.
  let audio = null;
  function despiertaAudio() {
    if (audio === null && typeof AudioContext === 'function') audio = new AudioContext();
    if (audio !== null && audio.state === 'suspended') audio.resume();
  }
  function tono(hz, ms) {
    if (audio === null) return;
    const osc = audio.createOscillator();
    const volumen = audio.createGain();
    osc.type = 'square';
    osc.frequency.value = hz;
    volumen.gain.value = 0.05;
    osc.connect(volumen).connect(audio.destination);
    const t = audio.currentTime;
    osc.start(t);
    osc.stop(t + ms / 1000);
  }

  // The wheel: pixels a notch, and pixels of each unit a turn may come in
  // (WheelEvent.deltaMode: pixels, lines, pages); at most this many notches
  // are handed over at once.
  const PIXELES_POR_MUESCA = 100;
  const PIXELES_POR_UNIDAD = [1, PIXELES_POR_MUESCA / 3, (PIXELES_POR_MUESCA * 25) / 3];
  const MAX_MUESCAS = 10000;

  let fuente = null;  // the font's bytes, fetched once for every start
  let fuenteLista = null;  // resolved once they are here
  let actual = null;  // the running program's side of the page

  // One life of the program.
  function vida(Programa) {
    const v = {
      modulo: null,
      celdasPtr: 0,
      viva: true,
      // Input handed over and taken: the program has caught up when it
      // sleeps with both equal.
      recibidos: 0,
      atendidos: 0,
      dormido: false,
      despertar: null,
      temporizador: 0,
      ultimoRaton: '',
      rueda: 0,  // pixels of the wheel turned towards the next notch (negative: up)
    };

    function despierta() {
      v.recibidos++;
      if (v.despertar !== null) v.despertar();
    }

    function modificadores(e) {
      return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
          (e.getModifierState && e.getModifierState('AltGraph') ? 8 : 0) | (e.metaKey ? 16 : 0);
    }

    function tecla(e) {
      if (!v.viva || v.modulo === null || e.isComposing) return;
      const m = v.modulo;
      const buzon = m._web_buzon();
      m.stringToUTF8(e.key, buzon, 64);
      m.stringToUTF8(e.code, buzon + 64, 64);
      if (m._web_tecla(buzon, buzon + 64, modificadores(e)) !== 0) {
        e.preventDefault();
        despiertaAudio();
        despierta();
      } else if (e.key === 'Alt') {
        e.preventDefault();  // a menu of the browser's would take the focus
      }
    }

    // The cell under the pointer, kept within the screen.
    function celda(e) {
      const r = lienzo.getBoundingClientRect();
      return {
        x: Math.min(80, Math.max(1, Math.floor(((e.clientX - r.left) * 80) / r.width) + 1)),
        y: Math.min(25, Math.max(1, Math.floor(((e.clientY - r.top) * 25) / r.height) + 1)),
      };
    }

    // The cell under the pointer and the buttons held; a touch is the left
    // button.
    function raton(e) {
      if (!v.viva || v.modulo === null) return;
      const {x, y} = celda(e);
      const botones = e.buttons & 3;
      const clave = x + ',' + y + ',' + botones;
      if (clave === v.ultimoRaton) return;
      v.ultimoRaton = clave;
      v.modulo._web_raton(x, y, botones);
      despierta();
    }

    // The wheel over the screen turns in whole notches, handed over at the
    // pointer's cell with the buttons held. Browsers measure a turn in
    // pixels (about 100 for a mouse's notch), lines (3 for a notch) or
    // pages (the 25 rows of the screen, 3 rows a notch); a trackpad's
    // small steps add up until they make a notch, and what is left over
    // counts towards the next one in the same direction. Ctrl with the
    // wheel (and a pinch) stays the browser's zoom.
    function rueda(e) {
      if (!v.viva || v.modulo === null || e.ctrlKey) return;
      e.preventDefault();
      const dy = e.deltaY * PIXELES_POR_UNIDAD[e.deltaMode];
      if (!Number.isFinite(dy) || dy === 0) return;
      if (Math.sign(dy) !== Math.sign(v.rueda)) v.rueda = 0;
      v.rueda += dy;
      let muescas = Math.trunc(v.rueda / PIXELES_POR_MUESCA);
      if (muescas === 0) return;
      if (Math.abs(muescas) > MAX_MUESCAS) {
        muescas = Math.sign(muescas) * MAX_MUESCAS;
        v.rueda = 0;
      } else {
        v.rueda -= muescas * PIXELES_POR_MUESCA;
      }
      const {x, y} = celda(e);
      const botones = e.buttons & 3;
      v.ultimoRaton = x + ',' + y + ',' + botones;
      v.modulo._web_rueda(x, y, botones, muescas);
      despierta();
    }

    function pulsa(e) {
      despiertaAudio();
      lienzo.focus();
      // A drag that leaves the canvas goes on until the button is let go.
      lienzo.setPointerCapture(e.pointerId);
      e.preventDefault();
      raton(e);
    }

    const sinMenu = (e) => e.preventDefault();
    const escuchas = [
      [window, 'keydown', tecla],
      [lienzo, 'pointerdown', pulsa],
      [lienzo, 'pointermove', raton],
      [lienzo, 'pointerup', raton],
      [lienzo, 'pointercancel', raton],
      [lienzo, 'contextmenu', sinMenu],
      [lienzo, 'wheel', rueda],
    ];
    // Not passive: the wheel over the screen must not scroll the page.
    for (const [donde, que, quien] of escuchas) {
      donde.addEventListener(que, quien, {passive: false});
    }

    function acaba() {
      v.viva = false;
      for (const [donde, que, quien] of escuchas) donde.removeEventListener(que, quien);
      if (v.despertar !== null) {
        clearTimeout(v.temporizador);
        v.despertar = null;
      }
      cursor.hidden = true;
    }

    function otraVez(mensaje, texto) {
      acaba();
      marco.hidden = true;
      $('despedida').textContent = texto;
      aviso.textContent = mensaje;
      aviso.hidden = mensaje === '';
      final.hidden = false;
      $('otra').focus();
    }

    // What the program calls (see plataforma.cpp).
    const pagina = {
      fuente: null,
      conecta(modulo, celdasPtr) {
        v.modulo = modulo;
        v.celdasPtr = celdasPtr;
      },
      pinta(px, x, y, w, h) {
        ctx.putImageData(new ImageData(px, 640, 400), 0, 0, x, y, w, h);
      },
      fila(y, texto) {
        filas[y - 1].textContent = texto;
      },
      foco(y) {
        anuncio.textContent = filas[y - 1].textContent;
      },
      cursor(x, y, rgb) {
        cursor.hidden = x === 0;
        if (x === 0) return;
        cursor.style.left = ((x - 1) * 100) / 80 + '%';
        cursor.style.top = (((y - 1) * 16 + 14) * 100) / 400 + '%';  // its two lowest rows
        cursor.style.background = '#' + rgb.toString(16).padStart(6, '0');
      },
      tono,
      duerme(ms) {
        v.atendidos = v.recibidos;
        v.dormido = true;
        return new Promise((seguir) => {
          v.despertar = () => {
            clearTimeout(v.temporizador);
            v.despertar = null;
            v.dormido = false;
            seguir();
          };
          if (ms >= 0) v.temporizador = setTimeout(v.despertar, ms);
        });
      },
      sale(texto) {
        otraVez('', texto);
      },
      termina(estado) {
        otraVez('El programa terminó con el estado ' + estado + '.', '');
      },
    };

    function fallo(que) {
      if (!v.viva) return;
      otraVez('El programa se detuvo por un fallo: ' + que, '');
    }
    v.fallo = fallo;

    // The program's WebAssembly and the font are fetched at once; the
    // program starts when both are here.
    const esperaFuente = (m) => {
      m.addRunDependency('fuente');
      fuenteLista.then(() => {
        pagina.fuente = fuente;
        m.removeRunDependency('fuente');
      });
    };
    Programa({pagina, onAbort: fallo, preRun: [esperaFuente]}).catch((e) => fallo(String(e)));
    return v;
  }

  // A fault that escapes the program (an exception of the page's side).
  function falloSuelto(e) {
    const r = e.reason !== undefined ? e.reason : e.error;
    if (r && r.name === 'ExitStatus') return;  // the program ended on purpose
    if (actual !== null) actual.fallo(String(r && r.message ? r.message : r));
  }
  window.addEventListener('error', falloSuelto);
  window.addEventListener('unhandledrejection', falloSuelto);

  function empieza(Programa) {
    final.hidden = true;
    aviso.hidden = true;
    marco.hidden = false;
    for (const f of filas) f.textContent = '';
    anuncio.textContent = '';
    lienzo.focus();
    actual = vida(Programa);
  }

  function arranca(Programa) {
    $('otra').addEventListener('click', () => empieza(Programa));
    fuenteLista = fetch('cp437.fnt')
                      .then((r) => {
                        if (!r.ok) throw new Error('cp437.fnt: ' + r.status);
                        return r.arrayBuffer();
                      })
                      .then((b) => {
                        fuente = new Uint8Array(b);
                      })
                      .catch((e) => {
                        aviso.textContent = 'No se pudo cargar la página: ' + e.message;
                        aviso.hidden = false;
                        return new Promise(() => {});  // the program never starts
                      });
    empieza(Programa);
  }

  // For the tests: the program's cells, and whether it has taken all the
  // input it was given and sleeps.
  function estado() {
    const v = actual;
    if (v === null || v.modulo === null) return null;
    return {
      viva: v.viva,
      enCalma: v.dormido && v.atendidos === v.recibidos,
      recibidos: v.recibidos,
      celdas: v.viva ? Array.from(v.modulo.HEAPU8.subarray(v.celdasPtr, v.celdasPtr + 4000)) : [],
      despedida: $('despedida').textContent,
      aviso: aviso.hidden ? '' : aviso.textContent,
    };
  }

  return {arranca, estado};
})();
