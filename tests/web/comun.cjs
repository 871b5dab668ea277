// What the browser tests share: the site served on loopback, Debian's
// chromium started headless, a program's page opened with its clock set
// to the first second of 2000 (as the headless platform's), the scripted
// sessions read and played in the page, and the same session run on the
// headless platform by reproductor_<program>.
'use strict';

const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const SITIO = process.env.WEB_SITIO;
const REPRODUCTOR = process.env.WEB_REPRODUCTOR;
const SESIONES = process.env.WEB_SESIONES;

const TIPOS = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.css': 'text/css',
  '.fnt': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// A static file server for the site on a free loopback port. While its
// `apagado` is set it drops every connection, as a lost network would.
// It keeps the paths it was asked for (`pedidos`), and serves the files of
// `extra` (a path: its bytes) as if they lay in the site.
function sirve(raiz = SITIO) {
  return new Promise((listo) => {
    const srv = http.createServer((q, r) => {
      if (srv.apagado) {
        q.socket.destroy();
        return;
      }
      const ruta = decodeURIComponent(q.url.split('?')[0]);
      srv.pedidos.push(ruta);
      if (srv.extra[ruta] !== undefined) {
        r.writeHead(200, {'Content-Type': 'text/plain; charset=utf-8'});
        r.end(srv.extra[ruta]);
        return;
      }
      const f = path.join(raiz, path.normalize(ruta));
      fs.readFile(f, (e, d) => {
        if (e) {
          r.writeHead(404);
          r.end();
          return;
        }
        r.writeHead(200, {'Content-Type': TIPOS[path.extname(f)] || 'application/octet-stream'});
        r.end(d);
      });
    });
    srv.pedidos = [];
    srv.extra = {};
    srv.listen(0, '127.0.0.1', () => listo({srv, url: `http://127.0.0.1:${srv.address().port}/`}));
  });
}

// Debian's chromium, headless, with a profile of its own, reaching nothing
// but the loopback server.
async function navegador() {
  const perfil = fs.mkdtempSync(path.join(os.tmpdir(), 'ventanas-web-'));
  const b = await puppeteer.launch({
    executablePath: process.env.WEB_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: perfil,
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
      '--autoplay-policy=no-user-gesture-required',
    ],
  });
  const cerrar = b.close.bind(b);
  b.close = async () => {
    await cerrar();
    fs.rmSync(perfil, {recursive: true, force: true});
  };
  return b;
}

// The page's clock starts at 2000-01-01 00:00:00, local time, and runs.
function relojFijo() {
  const base = new Date(2000, 0, 1, 0, 0, 0).getTime();
  const inicio = performance.now();
  const Real = Date;
  class Fijo extends Real {
    constructor(...a) {
      if (a.length === 0) super(base + (performance.now() - inicio));
      else super(...a);
    }
    static now() {
      return base + (performance.now() - inicio);
    }
  }
  globalThis.Date = Fijo;
}

// A new tab starts without the lesson another test's page left in the
// browser's storage; a reload of the tab keeps it.
function sinSesionesAjenas() {
  if (sessionStorage.getItem('prueba') === null) {
    localStorage.clear();
    sessionStorage.setItem('prueba', '1');
  }
}

// Opens a program's page (`programa`, and what follows it in the address)
// with its clock set; resolves once the program sleeps. The screen fills
// the window's height, and the window is wider, so that room is left at
// its right, where a drag can leave the canvas.
async function abre(b, url, programa, {ancho = 1600, alto = 700, tras = ''} = {}) {
  const p = await b.newPage();
  const errores = [];
  p.on('pageerror', (e) => errores.push(e.message));
  p.errores = errores;
  await p.setViewport({width: ancho, height: alto});
  await p.evaluateOnNewDocument(relojFijo);
  await p.evaluateOnNewDocument(sinSesionesAjenas);
  await p.goto(url + programa + '.html' + tras);
  await enCalma(p);
  return p;
}

// Waits until the program has taken all the input it was given and sleeps.
async function enCalma(p) {
  await p.waitForFunction(() => {
    const e = Pagina.estado();
    return e !== null && (!e.viva || e.enCalma);
  }, {timeout: 10000, polling: 'raf'});
}

async function estado(p) {
  return p.evaluate(() => Pagina.estado());
}

// The sessions of a program's file: {nombre: [steps]}.
function sesiones(programa) {
  const s = {};
  let actual = null;
  for (const linea of fs.readFileSync(path.join(SESIONES, programa + '.txt'), 'utf8').split('\n')) {
    if (linea === '' || linea.startsWith('#')) continue;
    if (linea.startsWith('sesion ')) {
      actual = s[linea.slice(7)] = [];
    } else {
      actual.push(linea);
    }
  }
  return s;
}

// The session on the headless platform ('-': none), the program started
// with the lesson file `leccion` when it is given: {pasos: [Buffer of 4000
// bytes], despedida: string or null, leccion: the lesson's file as the
// program saves it, when it did not leave}.
function headless(programa, sesion, leccion) {
  const salida = execFileSync(path.join(REPRODUCTOR, 'reproductor_' + programa),
                              [path.join(SESIONES, programa + '.txt'), sesion, ...(leccion ? [leccion] : [])],
                              {encoding: 'utf8', maxBuffer: 64 << 20});
  const r = {pasos: [], despedida: null, leccion: null};
  for (const linea of salida.split('\n')) {
    const [que, a, b] = linea.split(' ');
    if (que === 'paso') r.pasos[Number(a)] = Buffer.from(b, 'hex');
    if (que === 'despedida') r.despedida = Buffer.from(a || '', 'hex').toString('utf8');
    if (que === 'leccion') r.leccion = Buffer.from(a || '', 'hex').toString('utf8');
  }
  return r;
}

// The centre of cell (x, y) in the page's pixels; cells outside the screen
// lie beyond its edge, outside the canvas.
async function centro(p, x, y) {
  const r = await p.evaluate(() => {
    const c = document.getElementById('pantalla').getBoundingClientRect();
    return {left: c.left, top: c.top, width: c.width, height: c.height};
  });
  return {x: r.left + ((x - 0.5) * r.width) / 80, y: r.top + ((y - 0.5) * r.height) / 25};
}

// Spanish layout places of the letters the tests type.
const TECLAS_ES = {'ñ': 'Semicolon', 'Ñ': 'Semicolon', 'ç': 'Backslash', '¿': 'Equal', '¡': 'Equal'};
const ACENTUADAS = 'áéíóúÁÉÍÓÚ';

// Types one character as a Spanish keyboard does: its own key, or the
// dead accent key followed by the vowel.
async function teclaEspanola(p, c) {
  const cdp = await p.target().createCDPSession();
  const envia = (tipo, key, code, text) => cdp.send('Input.dispatchKeyEvent', {
    type: tipo, key, code, text, unmodifiedText: text, modifiers: 0,
  });
  if (ACENTUADAS.includes(c)) {
    await envia('rawKeyDown', 'Dead', 'Quote');
    await envia('keyUp', 'Dead', 'Quote');
  }
  const code = TECLAS_ES[c] || 'Key' + c.normalize('NFD')[0].toUpperCase();
  await envia('keyDown', c, code, c);
  await envia('keyUp', c, code);
  await cdp.detach();
}

// One step of a session, as a person would do it in the page.
async function paso(p, linea) {
  const [orden, ...resto] = linea.split(' ');
  if (orden === 'tecla') {
    const partes = resto[0].split('+');
    const code = partes.pop();
    for (const m of partes) await p.keyboard.down(m === 'Ctrl' ? 'Control' : m);
    await p.keyboard.press(code);
    for (const m of partes.reverse()) await p.keyboard.up(m === 'Ctrl' ? 'Control' : m);
  } else if (orden === 'texto') {
    for (const c of linea.slice(6)) {
      if (c.charCodeAt(0) < 0x80) await p.keyboard.type(c);
      else await teclaEspanola(p, c);
    }
  } else if (orden === 'altgr') {
    // AltGr as Windows reports it: Ctrl and Alt held.
    const [c, code] = resto;
    const cdp = await p.target().createCDPSession();
    await cdp.send('Input.dispatchKeyEvent',
                   {type: 'keyDown', key: c, code, text: c, unmodifiedText: c, modifiers: 3});
    await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key: c, code, modifiers: 3});
    await cdp.detach();
  } else {
    const {x, y} = await centro(p, Number(resto[0]), Number(resto[1]));
    await p.mouse.move(x, y);
    if (orden === 'pulsa') await p.mouse.down();
    if (orden === 'suelta') await p.mouse.up();
    // A mouse's notch turns the wheel by 100 pixels.
    if (orden === 'rueda') await p.mouse.wheel({deltaY: Number(resto[2]) * 100});
  }
  await enCalma(p);
}

// Pastes text into what has the focus, as the browser does for Ctrl+V;
// true when the page took the paste.
function pega(p, t) {
  return p.evaluate((t) => {
    const datos = new DataTransfer();
    datos.setData('text/plain', t);
    const e = new ClipboardEvent('paste', {clipboardData: datos, bubbles: true, cancelable: true});
    document.activeElement.dispatchEvent(e);
    return e.defaultPrevented;
  }, t);
}

// The screen's rows as text, for a readable difference.
function filas(celdas) {
  const r = [];
  for (let y = 0; y < 25; ++y) {
    let s = '';
    for (let x = 0; x < 80; ++x) {
      const c = celdas[2 * (y * 80 + x)];
      s += c >= 0x20 && c < 0x7f ? String.fromCharCode(c) : c === 0 ? ' ' : '·';
    }
    r.push(s);
  }
  return r;
}

// What differs between two screens (cells set in `ignora`, "x,y", are
// skipped), or '' when nothing does.
function diferencia(esperado, visto, ignora = new Set()) {
  const malas = [];
  for (let i = 0; i < 2000; ++i) {
    const x = (i % 80) + 1, y = Math.floor(i / 80) + 1;
    if (ignora.has(x + ',' + y)) continue;
    if (esperado[2 * i] !== visto[2 * i] || esperado[2 * i + 1] !== visto[2 * i + 1]) malas.push([x, y]);
  }
  if (malas.length === 0) return '';
  const fe = filas(esperado), fv = filas(visto);
  const rows = [...new Set(malas.map(([, y]) => y))];
  return `${malas.length} cells differ, first at ${malas[0]}; rows:\n` +
      rows.map((y) => `headless ${String(y).padStart(2)}|${fe[y - 1]}|\npage     ${String(y).padStart(2)}|${fv[y - 1]}|`).join('\n');
}

module.exports = {
  sirve, navegador, abre, enCalma, estado, sesiones, headless, paso, centro, diferencia, teclaEspanola, pega,
};
